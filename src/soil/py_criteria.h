/*
 * Declares the curve builders with one common signature, so that the dispatcher can keep them as
 * function pointers in its criterion table and call them alike. The site and the parameters come
 * in read-only, and the result, including any error, goes out through the curve. The dispatcher
 * passes one kept curve for each node and side, while a stand-alone curve request passes a fresh
 * one.
 */
#pragma once
// The pure p-y criteria, one a line: each builds the curve at a site from its
// layer's parameters (py_site.h) and reads no engine record.
#include "soil/py_site.h"

namespace korva {

// A new builder also needs a row in the dispatcher's table, where a static assertion holds the
// rows to the order of the criterion codes.
void PY_Soft_Clay(const PY_Site& site, const PY_Parameters& parameters, PY_Kept_Curve& kept, PY_Curve& curve);
void PY_Soft_Clay_J(const PY_Site& site, const PY_Parameters& parameters, PY_Kept_Curve& kept, PY_Curve& curve);
void PY_Stiff_Clay_Free_Water(const PY_Site& site, const PY_Parameters& parameters, PY_Kept_Curve& kept,
                              PY_Curve& curve);
void PY_Stiff_Clay_No_Free_Water(const PY_Site& site, const PY_Parameters& parameters, PY_Kept_Curve& kept,
                                 PY_Curve& curve);
void PY_Stiff_Clay_No_Free_Water_k(const PY_Site& site, const PY_Parameters& parameters, PY_Kept_Curve& kept,
                                   PY_Curve& curve);
// Ignores the kept curve, so its result depends on the site and the parameters alone.
void PY_Cemented_Silt(const PY_Site& site, const PY_Parameters& parameters, PY_Kept_Curve& kept, PY_Curve& curve);
void PY_Loess(const PY_Site& site, const PY_Parameters& parameters, PY_Kept_Curve& kept, PY_Curve& curve);
void PY_Piedmont_Residual(const PY_Site& site, const PY_Parameters& parameters, PY_Kept_Curve& kept, PY_Curve& curve);
void PY_Sand_Reese(const PY_Site& site, const PY_Parameters& parameters, PY_Kept_Curve& kept, PY_Curve& curve);
void PY_API_Sand(const PY_Site& site, const PY_Parameters& parameters, PY_Kept_Curve& kept, PY_Curve& curve);
void PY_Liquefied_Sand(const PY_Site& site, const PY_Parameters& parameters, PY_Kept_Curve& kept, PY_Curve& curve);
void PY_Hybrid_Liquefied_Sand(const PY_Site& site, const PY_Parameters& parameters, PY_Kept_Curve& kept,
                              PY_Curve& curve);
void PY_Weak_Rock(const PY_Site& site, const PY_Parameters& parameters, PY_Kept_Curve& kept, PY_Curve& curve);
void PY_Vuggy_Limestone(const PY_Site& site, const PY_Parameters& parameters, PY_Kept_Curve& kept, PY_Curve& curve);
void PY_Massive_Rock(const PY_Site& site, const PY_Parameters& parameters, PY_Kept_Curve& kept, PY_Curve& curve);
void PY_Elastic_Subgrade(const PY_Site& site, const PY_Parameters& parameters, PY_Kept_Curve& kept, PY_Curve& curve);
void PY_User_Input(const PY_Site& site, const PY_Parameters& parameters, PY_Kept_Curve& kept, PY_Curve& curve);

}  // namespace korva
