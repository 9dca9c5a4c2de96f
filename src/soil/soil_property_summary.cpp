// "Summary of Input Soil Properties": two rows per layer, with the optional
// columns that the criteria of the profile use.
#include "common/fortran_format.h"
#include "output/report_writers.h"
#include "records/input_records.h"
#include "soil/soil.h"
#include "soil/soil_layering_report.h"
#include "soil/soil_messages.h"

namespace korva {

namespace {

enum Column {
    Cohesion,
    Friction,
    Qu,
    RQD,
    E50,
    J_Factor,
    Kpy,
    Rock_Mass_Modulus,
    GSI,
    Test_Type,
    Test_Property,
    Elastic_Subgrade,
    Intact_Modulus,
    Mi,
    Poisson,
    Column_Count
};

struct Column_Heading {
    const char* line1;
    const char* line2;
    const char* us;
    const char* si;
};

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

const char* const kNone = "    --    ";
const char* const kDefault = "  default ";

bool Is_One_Of(const std::string& name, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (name == n) return true;
    return false;
}

void Switch_On_Columns(const std::string& name, bool (&on)[Column_Count]) {
    if (Is_One_Of(name, {"SoftClay", "StfClyBW", "StfClyAW", "StfClyAK", "Cem Silt", "SoftClyJ", "HyLiqSnd"}))
        on[Cohesion] = true;
    if (Is_One_Of(name, {"Sand    ", "API Sand", "Cem Silt"})) on[Friction] = true;
    if (Is_One_Of(name, {"Vuggy LS", "WeakRock", "MassRock"})) on[Qu] = true;
    if (name == "WeakRock") on[RQD] = true;
    if (Is_One_Of(name, {"SoftClay", "StfClyBW", "StfClyAW", "StfClyAK", "Cem Silt", "WeakRock", "HyLiqSnd"}))
        on[E50] = true;
    if (name == "SoftClyJ") on[J_Factor] = true;
    if (Is_One_Of(name, {"Sand    ", "API Sand", "StfClyBW", "StfClyAK", "Cem Silt"})) on[Kpy] = true;
    if (Is_One_Of(name, {"WeakRock", "MassRock"})) on[Rock_Mass_Modulus] = true;
    if (name == "MassRock") on[GSI] = on[Intact_Modulus] = on[Mi] = on[Poisson] = true;
    if (Is_One_Of(name, {"Piedmont", "KS Loess", "HyLiqSnd"})) on[Test_Type] = on[Test_Property] = true;
    if (name == "Elast SG") on[Elastic_Subgrade] = true;
}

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
    if (value == 0.0)
        Text_Cell(kDefault);
    else
        Value_Cell(value);
}

// The two in-situ test cells of a row (type text and value).
void Test_Cells(const std::string& name, int point) {
    const Soil_Property_Profiles& P = soil_property_profiles;
    if (name == "Piedmont") {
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
    if (name == "KS Loess") {
        Write_Report_Text("    CPT      ");
        Value_Cell(P.SoilQc(point));
        return;
    }
    if (name == "HyLiqSnd") {
        Write_Report_Text(" (N1)60-cs   ");
        Value_Cell(P.SoilNSPT(point));
        return;
    }
    Text_Cell(kNone);
    Text_Cell(kNone);
}

void Cell(Column c, int k, bool top) {
    const Soil_Property_Profiles& P = soil_property_profiles;
    const std::string name = Layer_Name8(k);
    const int point = top ? 2 * k - 1 : 2 * k;
    switch (c) {
        case Cohesion:
            if (Is_One_Of(name, {"SoftClay", "StfClyBW", "StfClyAW", "StfClyAK", "Cem Silt", "SoftClyJ"}))
                return Value_Cell(P.SoilCu(point));
            // A hybrid liquefied sand has no cohesion of its own (its SoilCu
            // is whatever an earlier run left there): its undrained strength
            // is the residual strength.
            if (name == "HyLiqSnd") return Value_Cell(P.SoilResidualStrength(point));
            break;
        case Friction:
            if (Is_One_Of(name, {"Sand    ", "API Sand", "Cem Silt"})) return Value_Cell(P.SoilPhi(point));
            break;
        case Qu:
            if (name == "MassRock") return Value_Cell(P.RockQu(point));
            if (Is_One_Of(name, {"Vuggy LS", "WeakRock"})) return Value_Cell(P.SoilCu(point));
            break;
        case RQD:
            if (name == "WeakRock") return Value_Cell(P.SoilRQD(point));
            break;
        case E50:
            if (name == "WeakRock") return Value_Cell(P.RockKrm(point));
            if (Is_One_Of(name, {"SoftClay", "StfClyBW", "StfClyAW", "StfClyAK", "Cem Silt", "HyLiqSnd"}))
                return Value_Or_Default(P.SoilEpsilon50(point));
            break;
        case J_Factor:
            if (name == "SoftClyJ") return Value_Cell(P.SoilJ(point));
            break;
        case Kpy:
            if (Is_One_Of(name, {"Sand    ", "API Sand", "StfClyBW", "StfClyAK", "Cem Silt"}))
                return Value_Or_Default(top ? P.SoilKTop(k) : P.SoilKBottom(k));
            break;
        case Rock_Mass_Modulus:
            if (name == "WeakRock") return Value_Or_Default(top ? P.SoilKTop(k) : P.SoilKBottom(k));
            if (name == "MassRock") {
                if (P.RockEm(2 * k - 1) > 0.0) {
                    if (top) return Value_Cell(P.RockEm(2 * k - 1));
                    return Text_Cell("          ");
                }
                return Text_Cell(top ? "Internally" : " Computed ");
            }
            break;
        case GSI:
            if (name == "MassRock") return Value_Cell(P.RockGSI(point));
            break;
        case Test_Type: return Test_Cells(name, point);
        case Test_Property: return;  // written with the type
        case Elastic_Subgrade:
            if (name == "Elast SG") return Value_Cell(P.SoilEs(point));
            break;
        case Intact_Modulus: return Value_Cell(P.RockEi(point));
        case Mi: return Value_Cell(P.RockMi(point));
        case Poisson: return Value_Cell(P.RockNu(point));
        case Column_Count: return;
    }
    Text_Cell(kNone);
}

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

void Write_Soil_Type_Line1(int code) {
    static const char* const labels[17] = {"       Soft        ", "     Soft Clay     ", "    Stiff Clay     ",
                                           "    Stiff Clay     ", "  Stiff Clay w/o   ", "       Sand        ",
                                           "       API         ", "     Liquefied     ", "     Liq. Sand     ",
                                           "       Weak        ", "    Strong Rock    ", "     Piedmont      ",
                                           "      Massive      ", "       Loess       ", "     Cemented      ",
                                           "      Elastic      ", "     User Input    "};
    Write_Report_Text(code >= 1 && code <= 17 ? labels[code - 1] : std::string(19, ' '));
}

void Write_Soil_Type_Line2(int code) {
    static const char* const labels[17] = {"       Clay        ", "with User-defined J", "  with Free Water  ",
                                           "  w/o Free Water   ", "Free Water, using k", "  (Reese, et al.)  ",
                                           "       Sand        ", "       Sand        ", "    Hybrid Model   ",
                                           "       Rock        ", " (Vuggy Limestone) ", "   Residual Soil   ",
                                           "       Rock        ", "                   ", "       Silt        ",
                                           "      Subgrade     ", "     p-y Curves    "};
    Write_Report_Text(code >= 1 && code <= 17 ? labels[code - 1] : std::string(19, ' '));
}

void Print_Soil_Property_Summary() {
    const Soil_Layers& L = soil_layers;
    const Soil_Property_Profiles& P = soil_property_profiles;
    int n = L.i_Number_of_Layers;
    if (n > kMaxLayers) n = kMaxLayers;
    bool on[Column_Count] = {};
    for (int k = 1; k <= n; ++k) Switch_On_Columns(Layer_Name8(k), on);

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
