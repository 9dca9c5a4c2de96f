// Layering correction: every correctable layer below the first gets the
// equivalent depth of its top, and the report shows the integrals behind it.
#include "common/fortran_format.h"
#include "input/criterion_descriptors.h"
#include "records/pile_records.h"
#include "output/messages.h"
#include "output/report_writers.h"
#include "records/input_records.h"
#include "soil/layering_correction.h"
#include "soil/soil.h"
#include "soil/soil_layering_report.h"
#include "soil/soil_messages.h"
#include "records/soil_records.h"

namespace korva {

namespace {

bool Ends_Correction(int layer) {
    const Criterion_Descriptor* criterion = Layer_Criterion(layer);
    return criterion != nullptr && criterion->ends_layering_correction;
}

double Physical_Top_Depth(int layer) { return soil_layers.XLayerTop(layer) - pile_case_scalars.XGroundSurface; }

// The laws with a shallow and a deep expression march to an equivalent
// depth; the others keep the layer's own.
void Solve_Equivalent_Depth(int k) {
    const Criterion_Descriptor* criterion = Layer_Criterion(k);
    if (criterion == nullptr) return;
    switch (criterion->resistance) {
        case Ultimate_Resistance::Soft_Clay: return Equivalent_Depth_Soft_Clay(k);
        case Ultimate_Resistance::Stiff_Clay_Free_Water: return Equivalent_Depth_Stiff_Clay_Free_Water(k);
        case Ultimate_Resistance::Stiff_Clay_No_Free_Water: return Equivalent_Depth_Stiff_Clay_No_Free_Water(k);
        case Ultimate_Resistance::Reese_Sand: return Equivalent_Depth_Sand(k);
        case Ultimate_Resistance::API_Sand: return Equivalent_Depth_API_Sand(k);
        case Ultimate_Resistance::Cemented_Silt: return Equivalent_Depth_Cemented_Silt(k);
        case Ultimate_Resistance::None:
        case Ultimate_Resistance::Liquefied_Sand:
        case Ultimate_Resistance::Hybrid_Liquefied_Sand:
        case Ultimate_Resistance::Given_Curves:
        case Ultimate_Resistance::Loess: return;
    }
}

// Which layers lie below a stop layer, marked as the load cases' dispatch
// marks them. The curves printed at output depths are made before any load
// case and take their stop count from these marks, so they must be this
// run's: marks left by an earlier run (or none at all) would print a curve
// the load cases never use.
void Mark_Layers_Below_Correction_Stops(int nL) {
    Layering_Correction_Data& C = layering_correction_data;
    C.b_BelowCorrectionStop.fill(false);
    bool below_stop = false;
    for (int k = 1; k <= nL; ++k) {
        C.b_BelowCorrectionStop(k) = below_stop || Is_Below_Its_Own_Stop(k);
        if (Is_Correction_Stop_Layer(k)) below_stop = true;
    }
}

void Print_Correction_Report(int nL) {
    const Layering_Correction_Data& C = layering_correction_data;
    const bool us = Is_US_Units(), si = Is_SI_Units();
    Print_Section_Heading("Layering Correction Equivalent Depths of Soil & Rock Layers");
    Write_Text_Line("         Top of    Equivalent                                                ");
    Write_Text_Line("          Layer     Top Depth  Same Layer  Layer is        F0          F1    ");
    Write_Text_Line("Layer     Below       Below      Type As    Rock or     Integral    Integral ");
    Write_Text_Line(" No.    Pile Head   Grnd Surf     Layer     is Below    for Layer   for Layer");
    if (us)
        Write_Text_Line("           ft          ft         Above    Rock Layer      lbs         lbs   ");
    else if (si)
        Write_Text_Line("         meters      meters       Above    Rock Layer      kN          kN    ");
    Write_Text_Line("-----  ----------  ----------  ----------  ----------  ----------  ----------");
    const double scale = us ? 1.0 / 12.0 : 1.0;
    for (int k = 1; k <= nL; ++k) {
        int width = 3;
        Write_Integer(k, width);
        Write_Blanks(4);
        if (us || si) {
            Write_Real(soil_layers.XLayerTop(k) * scale, 10);
            Write_Blanks(2);
            Write_Real(C.XEquivalentDepth(k) * scale, 10);
        }
        Write_Blanks(2);
        Write_Report_Text(k == 1 ? "    N.A.  " : C.b_SameTypeAsAbove(k) ? "    Yes   " : "    No    ");
        Write_Blanks(2);
        if (C.b_NoLayeringCorrection(k)) {
            Write_Report_Line("    Yes   " + Blanks(2) + "    N.A.    " + Blanks(2) + "    N.A.    ");
            continue;
        }
        Write_Report_Text("    No      ");
        Write_Real(C.F0_Integral(k - 1), 10);
        Write_Blanks(2);
        if (k == nL)
            Write_Report_Text("    N.A.  ");
        else
            Write_Real(C.F1_Integral(k), 10);
        End_Report_Line();
    }
    Write_Report_Lines({"", "Notes: The F0 integral of Layer n+1 equals the sum of the F0 and F1 integrals ",
                        "       for Layer n. Layering correction equivalent depths are computed only ",
                        "       for soil types with both shallow-depth and deep-depth expressions for ",
                        "       peak lateral load transfer. These soil types are soft and stiff clays, ",
                        "       non-liquefied sands, and cemented c-phi soil. ", "", ""});
}

}  // namespace

void Compute_Layering_Corrections() {
    Layering_Correction_Data& C = layering_correction_data;
    const Soil_Layers& L = soil_layers;
    Write_Message(Msg::layering_corrections_started, {}, Message_Files::Runtime);
    Write_Runtime_Line("");
    int nL = L.i_Number_of_Layers;
    if (nL > kMaxLayers) nL = kMaxLayers;
    Mark_Layers_Below_Correction_Stops(nL);
    if (nL <= 1) {
        C.XEquivalentDepth(1) = 0.0;
        return;
    }
    for (int k = 2; k <= nL; ++k) C.XEquivalentDepth(k) = Physical_Top_Depth(k);
    C.F0_Integral.fill(0.0);
    C.F1_Integral.fill(0.0);
    C.b_SameTypeAsAbove.fill(false);
    C.b_NoLayeringCorrection.fill(false);
    for (int k = 1; k <= nL; ++k) {
        if (!Ends_Correction(k)) continue;
        for (int j = k; j <= nL; ++j) C.b_NoLayeringCorrection(j) = true;
        break;
    }
    C.F0_Integral(0) = 0.0;
    // The integrals and solutions go on past an input error, which then
    // arises at many depths: each names the line of the layer worked on.
    Hold_Layer_Line(1);
    Compute_F0(1);
    Hold_Layer_Line(0);
    C.F0_Integral(1) = C.F1_Integral(1);
    if (!option_flags.UseLayeringCorrection) return;

    for (int k = 2; k <= nL; ++k) {
        Hold_Layer_Line(k);
        if (C.b_NoLayeringCorrection(k) || L.XLayerTop(k) >= pile_geometry.PileLength) {
            C.XEquivalentDepth(k) = Physical_Top_Depth(k);
            continue;
        }
        if (L.i_SoilLayer_py_Type(k) == L.i_SoilLayer_py_Type(k - 1)) {
            C.b_SameTypeAsAbove(k) = true;
            if (!option_flags.UseinSoilsofSameType) {
                // The layer simply continues the one above.
                C.XEquivalentDepth(k) = C.XEquivalentDepth(k - 1) + (L.XLayerBottom(k - 1) - L.XLayerTop(k - 1));
                if (k < nL) {
                    Compute_F1(k);
                    C.F0_Integral(k) = C.F0_Integral(k - 1) + C.F1_Integral(k);
                }
                continue;
            }
        }
        C.XEquivalentDepth(k) = Physical_Top_Depth(k);
        Solve_Equivalent_Depth(k);
        if (k < nL) Compute_F1(k);
        C.F0_Integral(k) = C.F0_Integral(k - 1) + C.F1_Integral(k);
    }
    Hold_Layer_Line(0);
    Print_Correction_Report(nL);
}

}  // namespace korva
