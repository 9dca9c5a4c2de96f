// The message blocks of the rock criteria, as the generators have always
// written them. The line of the input each names is named before, with the
// other criteria's (py_messages.cpp).
#include <string>

#include "common/fortran_format.h"
#include "output/report_writers.h"
#include "records/input_records.h"
#include "soil/py_message_block.h"
#include "soil/py_messages.h"
#include "soil/soil_messages.h"

namespace korva {

namespace {

// ---- Weak rock.

void Report_krm_Out_Of_Range(int layer, double xv) {
    const Soil_Property_Profiles& P = soil_property_profiles;
    const std::string U = Length_Label();
    Write_PY_Message({PY_Message_Files::Runtime_Then_Report, 0, PY_Message_End::Nothing},
                     {"**** Input Data Error No. 63 ****", "",
                      "Problem:  The input value for k_rm for weak rock is less than or equal to zero ",
                      "          or greater than 0.01 at depth = " + PY_Message_Value(xv, 3, U)});
    Write_PY_Message({PY_Message_Files::Report, 0, PY_Message_End::Nothing},
                     {"Solution: Check the input values for layer " + Format_I0(layer), "", "The input data are:", "",
                      "   Depth        k_rm   "});
    Tab_Report_To(4);
    Write_Report_Line(U);
    Write_Text_Line("----------   ----------");
    int n = P.i_NumStrengthPoints;
    if (n > kMaxSoilPoints) n = kMaxSoilPoints;
    for (int p = 1; p <= n; ++p) {
        Write_Real(P.XStrengthPoint(p), 10);
        Write_Blanks(3);
        Write_Real(P.RockKrm(p), 10);
        End_Report_Line();
    }
    Write_PY_Message({PY_Message_Files::Report, 163}, {""});
}

// ---- Massive rock: the blocks of Input Errors 83 to 89, one row each.

enum class Massive_Rock_Block_Kind {
    Depths_And_Node,  // the layer's depths and the node's
    Depths,           // the layer's depths, then a blank line
    Value,            // the interpolated value
};

struct Massive_Rock_Block {
    PY_Error error;
    int number;
    const char* statement;  // " for layer <n>." follows
    Massive_Rock_Block_Kind kind;
    const char* what;  // the value's name, in a Value block
};

constexpr auto kNode = Massive_Rock_Block_Kind::Depths_And_Node;
constexpr auto kDepths = Massive_Rock_Block_Kind::Depths;
constexpr auto kValue = Massive_Rock_Block_Kind::Value;

constexpr Massive_Rock_Block kMassiveRockBlocks[] = {
    {PY_Error::Massive_Rock_Poisson_Depth, 83, "The nodal point depth is out-of-range for Poisson's ratio", kNode, ""},
    {PY_Error::Massive_Rock_Poisson_Range, 84, "The depth range for Poisson's ratio is less than or equal to zero",
     kDepths, ""},
    {PY_Error::Massive_Rock_Poisson_Low, 85, "The interpolated value for Poisson's ratio is less than or equal to zero",
     kValue, "Poisson's ratio"},
    {PY_Error::Massive_Rock_Poisson_High, 86,
     "The interpolated value for Poisson's ratio is greater than or equal to 0.5", kValue, "Poisson's ratio"},
    {PY_Error::Massive_Rock_Modulus_Depth, 87, "The nodal point depth is out-of-range for rock mass modulus", kNode,
     ""},
    {PY_Error::Massive_Rock_Modulus_Range, 88, "The depth range for rock mass modulus is less than or equal to zero",
     kDepths, ""},
    {PY_Error::Massive_Rock_Modulus_Negative, 89, "The interpolated value for rock mass modulus is less than zero",
     kValue, "rock mass modulus"},
};

std::string Depth_Text(double x) { return PY_Message_Value(x, 3, Fixed_Text(unit_labels.UnitLength, 3)); }

void Write_Massive_Rock_Block(const Massive_Rock_Block& block, const PY_Site& site, double value) {
    const Soil_Property_Profiles& P = soil_property_profiles;
    const int layer = site.layer;
    const PY_Message message{PY_Message_Files::Report_Then_Runtime, 100 + block.number,
                             PY_Message_End::Location_And_Word};
    const std::string title = "***** Input Error No. " + Format_I0(block.number) + " *****";
    const std::string statement = std::string(block.statement) + " for layer " + Format_I0(layer) + ".";
    if (block.kind == Massive_Rock_Block_Kind::Value) {
        return Write_PY_Message(message,
                                {"", "", title, "", statement, "",
                                 "Interpolated value of " + std::string(block.what) + " = " + Report_ES(value, 10, 3),
                                 "Please revise the input data for this layer.", ""});
    }
    Write_PY_Message(message, {"", "", title, "", statement, "",
                               "Top depth of layer         = ," + Depth_Text(P.XStrengthPoint(2 * layer - 1)),
                               "Bottom depth of layer      = ," + Depth_Text(P.XStrengthPoint(2 * layer)),
                               block.kind == Massive_Rock_Block_Kind::Depths_And_Node
                                   ? "Nodal point depth of layer = ," + Depth_Text(site.xv)
                                   : std::string(),
                               "Please revise the input data for this layer.", ""});
}

// The property line that gives neither modulus, else the layer line.
void Name_No_Rock_Modulus_Line(int layer) {
    const Soil_Property_Profiles& P = soil_property_profiles;
    for (int p : {2 * layer - 1, 2 * layer}) {
        if (P.RockEi(p) <= 0.0 && P.RockEm(p) <= 0.0) return Name_Soil_Point_Line(p);
    }
    Name_Layer_Line(layer);
}

struct No_Modulus_Copy {
    PY_Message_Files file;
    const char* problem;
};

void Report_No_Rock_Modulus(int layer) {
    Name_No_Rock_Modulus_Line(layer);
    // The message file has always had a comma after the first modulus.
    constexpr No_Modulus_Copy copies[] = {
        {PY_Message_Files::Report, "Problem:  The input values for Intact Rock Modulus and Rock Mass Modulus "},
        {PY_Message_Files::Runtime, "Problem:  The input values for Intact Rock Modulus, and Rock Mass Modulus "}};
    for (const No_Modulus_Copy& copy : copies) {
        Write_PY_Message({copy.file, 0, PY_Message_End::Nothing},
                         {"**** Input Data Error No. 82 ****", "", copy.problem,
                          "          for massive rock properties are both equal to zero.", "",
                          "Solution: Correct the input data so that the input data for either Option ",
                          "          1 or 2 input is valid."});
    }
    End_PY_Message({PY_Message_Files::Report, 182, PY_Message_End::Location_And_Word});
}

}  // namespace

void Report_Weak_Rock_Error(const PY_Site& site, const PY_Status& status) {
    const int layer = site.layer;
    switch (status.error) {
        case PY_Error::Weak_Rock_Strength:
            return Write_PY_Message(
                {PY_Message_Files::Runtime_Then_Report, 162},
                {"**** Input Data Error No. 62 ****", "",
                 "Problem:   The input value for compressive strength is less than or equal to zero.", "",
                 "Solution:  Check the input values for layer " + Format_I0(layer)});
        case PY_Error::Weak_Rock_Strength_Below_Top:
            return Write_PY_Message({PY_Message_Files::Runtime_Then_Report, 116},
                                    {"**** Input Data Error No. 16 ****", "",
                                     "An error was detected when computing the p-y curve for weak rock.",
                                     "Problem:   The input value for the compressive strength of a weak rock was ",
                                     "           input as negative or zero (0).", "",
                                     "Solution:  Check the depth values for soil layering and soil shear strength ",
                                     "           values and correct the input data.", ""});
        case PY_Error::Weak_Rock_Krm: return Report_krm_Out_Of_Range(layer, site.xv);
        case PY_Error::Weak_Rock_Yrm:
            return Write_PY_Message({PY_Message_Files::Report_Then_Runtime, 222},
                                    {"**** Runtime Error No. 22 ****", "",
                                     "An error was detected when computing the p-y curve for weak rock. ",
                                     "Problem:  The input value for k_rm is less than or equal to zero. ",
                                     "Solution: Check the input values for weak rock properties in soil layer " +
                                         Format_I0(layer),
                                     ""});
        default: return;
    }
}

void Report_Massive_Rock_Error(const PY_Site& site, const PY_Status& status) {
    if (status.error == PY_Error::Massive_Rock_No_Modulus) return Report_No_Rock_Modulus(site.layer);
    for (const Massive_Rock_Block& block : kMassiveRockBlocks) {
        if (block.error == status.error) return Write_Massive_Rock_Block(block, site, status.value);
    }
}

}  // namespace korva
