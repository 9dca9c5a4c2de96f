#pragma once
// The pure p-y criteria, one a line: each builds the curve at a site from its
// layer's parameters (py_site.h) and reads no engine record.
#include "soil/py_site.h"

namespace korva {

void PY_Soft_Clay(const PY_Site& site, const PY_Parameters& parameters, PY_Kept_Curve& kept, PY_Curve& curve);
void PY_Soft_Clay_J(const PY_Site& site, const PY_Parameters& parameters, PY_Kept_Curve& kept, PY_Curve& curve);
void PY_Weak_Rock(const PY_Site& site, const PY_Parameters& parameters, PY_Kept_Curve& kept, PY_Curve& curve);
void PY_Vuggy_Limestone(const PY_Site& site, const PY_Parameters& parameters, PY_Kept_Curve& kept, PY_Curve& curve);
void PY_Massive_Rock(const PY_Site& site, const PY_Parameters& parameters, PY_Kept_Curve& kept, PY_Curve& curve);
void PY_Elastic_Subgrade(const PY_Site& site, const PY_Parameters& parameters, PY_Kept_Curve& kept, PY_Curve& curve);
void PY_User_Input(const PY_Site& site, const PY_Parameters& parameters, PY_Kept_Curve& kept, PY_Curve& curve);

}  // namespace korva
