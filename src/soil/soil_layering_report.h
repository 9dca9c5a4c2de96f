#pragma once
// Pieces of the soil layering report and of the soil-data preparation it
// performs while it writes.
#include <string>

namespace korva {

// Preparation: the top of layer k + 1 from the bottom of layer k.
void Chain_Layer_Top(int layer);
// Preparation: Hoek-Brown mi of a massive-rock layer from its rock type, with
// the report line of the type.
void Set_Rock_Mi(int layer);
// Preparation: the warning of a liquefied-sand layer deeper than the
// criterion is meant for.
void Check_Liquefied_Sand_Depth(int layer, bool hybrid);
// Preparation: range checks of the effective unit weights of soil and rock.
void Check_Effective_Unit_Weights();
// Input the p-y curves cannot use (a criterion without a generator, a ground
// slope that makes the clay slope factor meaningless): Input Data Error 45.
void Check_Soil_Input_Usable();

// The table "Summary of Input Soil Properties".
void Print_Soil_Property_Summary();

// The 19-character label of a criterion code, lines 1 and 2, without ending
// the report line.
void Write_Soil_Type_Line1(int code);
void Write_Soil_Type_Line2(int code);

}  // namespace korva
