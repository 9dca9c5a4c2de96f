// The signs of the loads and of the results along the pile, the figure the
// user's guide and the editor show beside the loads: the page's depth charts
// carry it too, so that a negative slope or soil reaction reads as what it
// is. The figure's text is docs/images/sign-conventions.svg byte for byte but
// for the namespace, which SVG inside HTML takes from the page and which
// would put a web address in a page that must stand offline (a test holds
// them together).
#include "results/page/html_page.h"

namespace korva_results {

const char* const kSignConventionsSvg =
    R"SVG(<svg viewBox="0 0 500 390" width="500" height="390" role="img" aria-labelledby="sign-title sign-desc" class="sign-conventions">
  <title id="sign-title">Signs of the pile-head loads and of the results along the pile</title>
  <desc id="sign-desc">Depth x downwards from the pile head, deflection y across it. A positive head shear and a positive head moment push the head towards positive y. Slope S = dy/dx, moment M = EI d2y/dx2, shear V = dM/dx, soil reaction p = dV/dx per unit length, positive towards positive y: against a positive deflection it is negative.</desc>
  <defs>
    <marker id="sign-arrow" viewBox="0 0 10 10" refX="9" refY="5" markerWidth="7" markerHeight="7" orient="auto">
      <path d="M0,0 L10,5 L0,10 z" fill="#1d2733"/>
    </marker>
    <marker id="sign-arrow-load" viewBox="0 0 10 10" refX="9" refY="5" markerWidth="6" markerHeight="6" orient="auto">
      <path d="M0,0 L10,5 L0,10 z" fill="#c62828"/>
    </marker>
    <marker id="sign-arrow-soil" viewBox="0 0 10 10" refX="9" refY="5" markerWidth="7" markerHeight="7" orient="auto">
      <path d="M0,0 L10,5 L0,10 z" fill="#2e7d32"/>
    </marker>
  </defs>
  <style>
    .sign-conventions text { font: 13px system-ui, sans-serif; fill: #1d2733; }
    .sign-conventions .small { font-size: 11.5px; fill: #35506b; }
    .sign-conventions .load { stroke: #c62828; stroke-width: 2.2; fill: none; }
    .sign-conventions .soil { stroke: #2e7d32; stroke-width: 1.6; fill: none; }
    .sign-conventions .axis { stroke: #1d2733; stroke-width: 1.2; fill: none; }
  </style>
  <rect x="0" y="0" width="500" height="390" fill="#fbfcfd"/>
  <!-- ground -->
  <line x1="20" y1="88" x2="250" y2="88" stroke="#8d6e4c" stroke-width="1.5"/>
  <path d="M20,88 L250,88 L250,330 L20,330 z" fill="#efe5d6" opacity="0.6"/>
  <!-- the pile undeflected (dashed) and deflected -->
  <line x1="120" y1="50" x2="120" y2="320" stroke="#9aa7b4" stroke-width="1.2" stroke-dasharray="5 4"/>
  <path d="M158,50 C150,120 132,190 122,250 C119,275 118,300 117,320" stroke="#1f3a56" stroke-width="9" fill="none" stroke-linecap="butt" opacity="0.85"/>
  <!-- axes: x down, y across -->
  <path class="axis" d="M60,40 L60,140" marker-end="url(#sign-arrow)"/>
  <text x="48" y="156">x</text>
  <text x="30" y="172" class="small">depth, down</text>
  <path class="axis" d="M60,40 L110,40" marker-end="url(#sign-arrow)"/>
  <text x="98" y="30">+y</text>
  <!-- head loads -->
  <path class="load" d="M166,50 L222,50" marker-end="url(#sign-arrow-load)"/>
  <text x="186" y="44">+V (shear)</text>
  <path class="load" d="M142,28 A24,24 0 0 1 182,36" marker-end="url(#sign-arrow-load)"/>
  <text x="168" y="18">+M (moment)</text>
  <!-- head deflection -->
  <path class="axis" d="M120,64 L156,64" marker-end="url(#sign-arrow)"/>
  <text x="124" y="80" class="small">+y</text>
  <!-- soil reaction -->
  <path class="soil" d="M190,120 L158,120" marker-end="url(#sign-arrow-soil)"/>
  <path class="soil" d="M178,160 L148,160" marker-end="url(#sign-arrow-soil)"/>
  <path class="soil" d="M166,200 L138,200" marker-end="url(#sign-arrow-soil)"/>
  <text x="150" y="232" class="small">p &lt; 0: the soil</text>
  <text x="150" y="246" class="small">pushes back</text>
  <!-- relations -->
  <text x="290" y="110">Along the pile:</text>
  <text x="290" y="134">S = dy/dx</text>
  <text x="290" y="156">M = EI d²y/dx²</text>
  <text x="290" y="178">V = dM/dx</text>
  <text x="290" y="200">p = dV/dx</text>
  <text x="290" y="226" class="small">p per unit length,</text>
  <text x="290" y="240" class="small">positive towards +y</text>
  <text x="20" y="348" class="small">A positive head shear and a positive head moment both push the head towards +y.</text>
  <text x="20" y="364" class="small">Under a positive head shear the head slope S is negative, M grows positive below</text>
  <text x="20" y="380" class="small">the head, and the soil reaction p is negative where the deflection is positive.</text>
</svg>
)SVG";

void Append_Sign_Conventions(std::string& out) {
    out += "<figure class=\"signs\">";
    out += kSignConventionsSvg;
    out += "<figcaption>Signs of the loads and results</figcaption></figure>";
}

}  // namespace korva_results
