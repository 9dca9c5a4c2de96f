// "Summary of Input Soil Properties": two rows per layer, with the optional
// columns that the criteria of the profile use.
#include "common/fortran_format.h"
#include "input/criterion_descriptors.h"
#include "input/soil_value_slots.h"
#include "output/report_writers.h"
#include "records/input_records.h"
#include "soil/soil.h"
#include "soil/soil_layering_report.h"
#include "soil/soil_messages.h"

namespace korva {

namespace {

using Column = Summary_Column;
// The count comes from the last enumerator, so Poisson has to stay last; a column added after it
// would fall outside the heading table and the `on` array.
constexpr int Column_Count = static_cast<int>(Column::Poisson) + 1;

// Each text is 10 characters wide, the width of a value cell without its gap. Of `us` and `si`
// only one is printed, by the run's units.
struct Column_Heading {
    const char* line1;
    const char* line2;
    const char* us;
    const char* si;
};

// The rows stand in the order of Summary_Column, because Heading_Line uses the column number as
// the index. A new column needs its row at the same place.
const Column_Heading kHeadings[Column_Count] = {
    {" Undrained", " Cohesion ", "    psf   ", "    kPa   "}, {" Angle of ", " Friction ", "    deg.  ", "   deg.   "},
    {" Uniaxial ", "    qu    ", "    psi   ", "    kPa   "}, {"          ", "   RQD %  ", "          ", "          "},
    {"    E50   ", "    or    ", "    krm   ", "    krm   "}, {"          ", "     J    ", "  Factor  ", "  Factor  "},
    {"          ", "    kpy   ", "    pci   ", "   kN/m3  "}, {" Rock Mass", "  Modulus ", "    psi   ", "    kPa   "},
    {" Geologic ", " Strength ", "   Index  ", "   Index  "}, {"  In-situ ", "   Test   ", "   Type   ", "   Type   "},
    {"  In-situ ", "   Test   ", " Property ", " Property "}, {"  Elastic ", " Subgrade ", " Mod. pci ", "Mod. kN/m3"},
    {" Int. Rock", "  Modulus ", "    psi   ", "    kPa   "}, {"Hoek-Brown", " Material ", " Index, mi", " Index, mi"},
    {"          ", " Poisson's", "   Ratio  ", "   Ratio  "},
};

// Both fillers are 10 characters wide, like a printed number, so the columns stay aligned.
const char* const kNone = "    --    ";
const char* const kDefault = "  default ";

// Switches are only turned on here, so calling it for one layer after another gathers the union of
// their columns. A layer without a criterion adds nothing.
void Switch_On_Columns(const Criterion_Descriptor* criterion, bool (&on)[Column_Count]) {
    if (criterion == nullptr) return;
    for (const Summary_Cell& cell : criterion->summary) {
        on[static_cast<int>(cell.column)] = true;
        // A field test fills two columns, type and value, while the descriptor's cell names the
        // type, so the value column is switched on with it.
        if (cell.column == Column::Field_Test) on[static_cast<int>(Column::Field_Test_Value)] = true;
    }
}

// The intact rock's modulus, mi and Poisson's ratio are printed in every
// row once a layer of massive rock brings their columns.
constexpr Summary_Cell kEveryRow[] = {
    {.column = Summary_Column::Intact_Modulus, .value = Soil_Value::Rock_Ei},
    {.column = Summary_Column::Mi, .value = Soil_Value::Rock_Type, .show = Summary_Show::Hoek_Brown_Mi},
    {.column = Summary_Column::Poisson, .value = Soil_Value::Poisson},
};

// Ten characters and three blanks make 13, the same as a heading text with its three trailing
// spaces.
void Value_Cell(double value) {
    Write_Real(value, 10);
    Write_Blanks(3);
}

void Text_Cell(const char* text) {
    Write_Text10(text);
    Write_Blanks(3);
}

// Value, or "  default " when the input left it at zero.
void Value_Or_Default(double value) {
    // The test is for exactly zero, so a very small value is still printed as a number.
    if (value == 0.0)
        Text_Cell(kDefault);
    else
        Value_Cell(value);
}

// The two in-situ test cells of the type of test the line names.
void Field_Test_Cells(int point) {
    const Soil_Property_Profiles& P = soil_property_profiles;
    // The test type is read per point, so the top and bottom rows of one layer can show different
    // tests. Each label is 13 characters and the value cell another 13, which together fill the
    // type and value columns.
    switch (P.i_FieldTestType(point)) {
        case 1:
            Write_Report_Text("    SPT      ");
            Value_Cell(P.SoilNSPT(point));
            return;
        case 2:
            Write_Report_Text("    CPT      ");
            Value_Cell(P.SoilQc(point));
            return;
        case 3:
            Write_Report_Text("    DMT      ");
            Value_Cell(P.SoilEDMT(point));
            return;
        case 4:
            Write_Report_Text("    PMT      ");
            Value_Cell(P.SoilEPMT(point));
            return;
        default: Write_Blanks(3); return;
    }
}

void Write_Cell(const Summary_Cell& cell, int k, bool top) {
    const Soil_Property_Profiles& P = soil_property_profiles;
    // Layer 3 reads point 5 for its top row and point 6 for its bottom row.
    const int point = top ? 2 * k - 1 : 2 * k;
    const double value = Soil_Value_Number(cell.value, k, point, top);
    switch (cell.show) {
        case Summary_Show::Value: return Value_Cell(value);
        case Summary_Show::Value_Or_Default: return Value_Or_Default(value);
        case Summary_Show::Given_Or_Computed: {
            // Both rows decide by the top value, so they cannot disagree. A given value is printed
            // once, with a blank cell below it; otherwise the two rows read together as
            // "Internally Computed".
            const double given = Soil_Value_Number(cell.value, k, 2 * k - 1, true);
            if (given > 0.0) {
                if (top) return Value_Cell(given);
                return Text_Cell("          ");
            }
            return Text_Cell(top ? "Internally" : " Computed ");
        }
        // The label goes out as it stands, without padding, so its width has to come from the
        // descriptor.
        case Summary_Show::Labelled: Write_Report_Text(std::string(cell.label)); return Value_Cell(value);
        case Summary_Show::By_Field_Test: return Field_Test_Cells(point);
        // The number comes from RockMi at this point; the value looked up from the cell above is
        // not used.
        case Summary_Show::Hoek_Brown_Mi: return Value_Cell(P.RockMi(point));
    }
}

void Cell(Column c, int k, bool top) {
    if (c == Column::Field_Test_Value) return;  // written with the type
    // The layer's own criterion is searched first and its first matching cell wins. Only then come
    // the cells shared by every row, and last the dashes, so each request for a column other than
    // the test value writes something.
    if (const Criterion_Descriptor* criterion = Layer_Criterion(k)) {
        for (const Summary_Cell& cell : criterion->summary)
            if (cell.column == c) return Write_Cell(cell, k, top);
    }
    // A layer of another criterion arrives here when a different layer switched the column on; it
    // then prints its own stored number instead of dashes.
    for (const Summary_Cell& cell : kEveryRow)
        if (cell.column == c) return Write_Cell(cell, k, top);
    Text_Cell(kNone);
    // The test value column returns at the top of this function, so the type column has to write
    // the dashes of both.
    if (c == Column::Field_Test) Text_Cell(kNone);
}

// Prints the fixed left part, then the switched-on columns in table order. `which` is 1 or 2 for
// the name lines, 3 for US units, 4 for SI; anything else gives the dashed rule.
void Heading_Line(const char* fixed, const bool (&on)[Column_Count], int which) {
    Write_Report_Text(fixed);
    for (int c = 0; c < Column_Count; ++c) {
        if (!on[c]) continue;
        const Column_Heading& h = kHeadings[c];
        const char* text = which == 1   ? h.line1
                           : which == 2 ? h.line2
                           : which == 3 ? h.us
                           : which == 4 ? h.si
                                        : "----------";
        Write_Report_Text(std::string(text) + "   ");
    }
    End_Report_Line();
}

}  // namespace

// A criterion's line of the soil type column: 19 characters, blank for a
// code without one.
void Write_Soil_Type_Line(int code, int line) {
    const Criterion_Descriptor* criterion = Find_Criterion(code);
    std::string_view label;
    if (criterion != nullptr) label = line == 1 ? criterion->summary_type1 : criterion->summary_type2;
    // An unknown code leaves the label empty and gets 19 blanks, so the depth column that follows
    // does not shift. A label that exists is printed unpadded and must be 19 characters itself.
    Write_Report_Text(label.empty() ? std::string(19, ' ') : std::string(label));
}

void Write_Soil_Type_Line1(int code) { Write_Soil_Type_Line(code, 1); }

void Write_Soil_Type_Line2(int code) { Write_Soil_Type_Line(code, 2); }

// Works in two passes: the first collects the columns of all layers, the second prints. Headings
// and rows walk the same `on` array in the same order, and that is what keeps them aligned.
void Print_Soil_Property_Summary() {
    const Soil_Layers& L = soil_layers;
    const Soil_Property_Profiles& P = soil_property_profiles;
    int n = L.i_Number_of_Layers;
    if (n > kMaxLayers) n = kMaxLayers;
    bool on[Column_Count] = {};
    // This has to finish before the headings: a column needed by the last layer alone must already
    // appear in the heading and in the rows of the layers above it.
    for (int k = 1; k <= n; ++k) Switch_On_Columns(Layer_Criterion(k), on);

    // In generic units the whole heading block is left out, while the rows below are still
    // printed.
    if (Is_US_Units() || Is_SI_Units()) {
        Write_Text_Line("");
        Write_Text_Line("");
        Write_Text_Line(std::string(80, '-'));
        Write_Text_Line(std::string(24, ' ') + "Summary of Input Soil Properties");
        Write_Text_Line(std::string(80, '-'));
        Write_Text_Line("");
        Heading_Line("Layer         Soil Type          Layer      Effective   ", on, 1);
        Heading_Line("Layer           Name             Depth       Unit Wt.   ", on, 2);
        if (Is_US_Units())
            Heading_Line(" Num.     (p-y Curve Type)        ft           pcf      ", on, 3);
        else
            Heading_Line(" Num.     (p-y Curve Type)         m          kN/m3     ", on, 4);
        Heading_Line("-----   -------------------   ----------   ----------   ", on, 5);
    }
    for (int k = 1; k <= n; ++k) {
        const int code = L.i_SoilLayer_py_Type(k);
        int width = 3;
        Write_Integer(k, width);
        Write_Blanks(5);
        Write_Soil_Type_Line1(code);
        Write_Blanks(3);
        Value_Cell(L.XLayerTop(k));
        Value_Cell(P.SoilGamma(2 * k - 1));
        for (int c = 0; c < Column_Count; ++c)
            if (on[c]) Cell(static_cast<Column>(c), k, true);
        End_Report_Line();
        // Eight blanks stand under the layer number, 3 wide, and its gap of 5 in the row above.
        Write_Blanks(8);
        Write_Soil_Type_Line2(code);
        Write_Blanks(3);
        Value_Cell(L.XLayerBottom(k));
        Value_Cell(P.SoilGamma(2 * k));
        for (int c = 0; c < Column_Count; ++c)
            if (on[c]) Cell(static_cast<Column>(c), k, false);
        End_Report_Line();
    }
    Write_Text_Line("");
}

}  // namespace korva
