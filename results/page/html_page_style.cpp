// The style and the script of the results page, written into it whole: the
// page loads nothing else. The script only reads values off the charts and
// brings a case forward; without it every chart and table still shows.
#include "results/page/html_page.h"

namespace korva_results {

// Two raw string constants give the page its look and its behaviour. They meet in class names: the
// script puts run-units or print-nodes on the body, and dim or chosen on marks and legend items,
// and the style decides what each shows or hides. Both also depend on the classes, ids and data
// attributes written by the C++ that builds the page, so a rename has to be made on every side. On
// paper the style hides the controls and folded tables, undoes the dimming, and shows the tables
// again only under print-nodes.
const char* const kPageStyle = R"CSS(
:root{--ink:#1f2933;--muted:#52606d;--faint:#7b8794;--rule:#d9e2ec;--wash:#f5f7fa;--accent:#1f5fa8;
--ok:#1e7d4f;--ok-bg:#e3f4ea;--warn:#9a6700;--warn-bg:#fff4d6;--bad:#b42318;--bad-bg:#fde8e7}
*{box-sizing:border-box}
html{-webkit-text-size-adjust:100%}
body{margin:0;color:var(--ink);background:#fff;font:14px/1.5 system-ui,-apple-system,"Segoe UI",Roboto,"Helvetica Neue",Arial,sans-serif}
main{max-width:1200px;margin:0 auto;padding:28px 28px 40px}
h1{font-size:26px;line-height:1.25;margin:2px 0 4px;font-weight:650;letter-spacing:-.01em}
h2{font-size:19px;margin:34px 0 12px;padding-bottom:6px;border-bottom:2px solid var(--ink);font-weight:650}
h3{font-size:15.5px;margin:22px 0 8px;font-weight:650}
h4{font-size:13px;margin:12px 0 6px;font-weight:600;color:var(--muted)}
p{margin:6px 0}
.kicker{margin:0;color:var(--faint);font-size:12px;letter-spacing:.06em;text-transform:uppercase}
.subtitle{margin:0;color:var(--muted);font-size:15px}
.lead{color:var(--muted)}
.quiet{color:var(--muted);font-style:italic}
.note{color:var(--muted);font-size:12.5px;margin:4px 0 0}
header.run{padding-bottom:14px;border-bottom:1px solid var(--rule)}
dl.facts{display:grid;grid-template-columns:repeat(auto-fit,minmax(240px,1fr));gap:8px 28px;margin:16px 0 0}
dl.facts div{min-width:0}
dt{color:var(--faint);font-size:11.5px;text-transform:uppercase;letter-spacing:.05em}
dd{margin:1px 0 0}
.badge{display:inline-block;padding:1px 9px;border-radius:10px;font-weight:600;font-size:13px}
.badge.ok{color:var(--ok);background:var(--ok-bg)}.badge.warn{color:var(--warn);background:var(--warn-bg)}
.badge.bad{color:var(--bad);background:var(--bad-bg)}
.code{color:var(--faint);font-size:12.5px}
nav.contents ul{list-style:none;margin:14px 0 0;padding:0;display:flex;flex-wrap:wrap;gap:4px 18px;font-size:13px}
nav.contents a{color:var(--accent);text-decoration:none}
nav.contents a:hover{text-decoration:underline}
.message{border-left:4px solid var(--rule);background:var(--wash);padding:8px 14px;margin:10px 0;border-radius:0 4px 4px 0}
.message h3{margin:2px 0 6px;font-size:14.5px}
.message.error{border-color:var(--bad);background:var(--bad-bg)}
.message.warning{border-color:#d4a72c;background:var(--warn-bg)}
.message.missing{border-color:var(--faint)}
.message .count{font-weight:400;color:var(--muted);font-size:13px}
.message .fix{font-weight:500}
.message ul{margin:4px 0;padding-left:20px}
pre{font:12px/1.45 ui-monospace,"SFMono-Regular",Menlo,Consolas,"Liberation Mono",monospace;white-space:pre-wrap;margin:6px 0;color:#323f4b}
.scroll{overflow-x:auto}
table.data{border-collapse:collapse;font-size:12.5px;font-variant-numeric:tabular-nums;margin:6px 0}
table.data th{font-weight:600;text-align:right;vertical-align:bottom;padding:5px 9px;border-bottom:1.5px solid var(--ink);max-width:130px}
table.data td{text-align:right;padding:3px 9px;border-bottom:1px solid #edf0f3;white-space:nowrap}
table.data th.t,table.data td.t{text-align:left}
table.data th .unit{white-space:nowrap}
table.data tbody tr:nth-child(even){background:#fafbfc}
table.summary th{min-width:60px;max-width:112px}
table.summary td.case{font-weight:600}
td.unsolved{color:var(--bad);font-style:italic}
td.pass{color:var(--ok);font-weight:600}
td.fail{color:#fff;background:var(--bad);font-weight:700}
.key{display:inline-block;width:14px;height:4px;border-radius:2px;vertical-align:middle;margin-right:7px}
td.demand.reached{background:var(--bad-bg);color:var(--bad);font-weight:700}
td.demand.near{background:var(--warn-bg);color:var(--warn);font-weight:600}
td.demand.none{color:var(--faint)}
.flag{display:inline-block;font-size:10.5px;text-transform:uppercase;letter-spacing:.04em;padding:0 5px;border-radius:3px;margin-left:3px}
.demand.reached .flag{background:var(--bad);color:#fff}
.demand.near .flag{background:#d4a72c;color:#fff}
.notes{font-size:12.5px;color:var(--muted);margin-top:8px}
.notes ul{margin:4px 0;padding-left:20px}
ul.legend{list-style:none;padding:0;margin:8px 0 4px;display:flex;flex-wrap:wrap;gap:2px 16px;font-size:12.5px;color:var(--muted)}
ul.legend li{white-space:nowrap;cursor:default}
ul.legend li[data-case]{cursor:pointer}
ul.legend li.more{font-style:italic}
ul.legend li.chosen{color:var(--ink);font-weight:600}
ul.legend .key{width:18px;height:4px}
.depth-scroll{overflow-x:auto}
.depth-row{display:grid;grid-template-columns:0.72fr repeat(5,1fr);gap:4px;align-items:start;min-width:1060px}
.py-grid{display:grid;grid-template-columns:repeat(auto-fill,minmax(260px,1fr));gap:6px 18px}
.chart-grid{display:grid;grid-template-columns:repeat(2,minmax(0,1fr));gap:10px 28px}
figure{margin:8px 0;min-width:0}
figcaption{font-weight:600;font-size:13px;margin-bottom:2px}
svg{display:block;width:100%;height:auto;overflow:visible;font-family:system-ui,-apple-system,"Segoe UI",Roboto,"Helvetica Neue",Arial,sans-serif}
svg text{fill:var(--ink)}
svg .tick{font-size:10.5px;fill:var(--muted);font-variant-numeric:tabular-nums}
svg .axis-title{font-size:11.5px;font-weight:600}
svg .plot{fill:#fff}
svg .frame{fill:none;stroke:#9aa5b1;stroke-width:1}
svg .grid{stroke:#e4e9ee;stroke-width:1}
svg .zero{stroke:#7b8794;stroke-width:1}
svg .band{fill-opacity:.14}
svg .band-edge{stroke:#b8a58c;stroke-width:.8;stroke-dasharray:3 3}
svg .layer{fill-opacity:.5;stroke:#fff;stroke-width:1}
svg .layer-name{font-size:10.5px;fill:#323f4b}
svg polyline.series{fill:none;stroke-width:1.7;stroke-linejoin:round;stroke-linecap:round}
svg g.series{stroke:#fff;stroke-width:.8}
svg .guide{fill:none;stroke-width:1.1;stroke-dasharray:4 3}
svg .marks{stroke:#fff;stroke-width:.8}
svg .ref{stroke:var(--bad);stroke-width:1.2;stroke-dasharray:6 4}
svg .ref-label{font-size:10.5px;fill:var(--bad)}
svg .hover{fill:#fff;stroke:var(--ink);stroke-width:1.6;pointer-events:none}
.dim{opacity:.13}
details.data{margin:6px 0;font-size:13px}
details.data summary{cursor:pointer;color:var(--accent)}
details.data[open] summary{margin-bottom:4px}
details.data .scroll{max-height:420px;overflow:auto;border:1px solid var(--rule);border-radius:4px}
details.data table.data{margin:0}
details.data thead th{position:sticky;top:0;background:#fff}
.capacities{margin-top:4px}
#readout{position:absolute;z-index:10;pointer-events:none;background:rgba(31,41,51,.94);color:#fff;font-size:12px;line-height:1.45;padding:6px 9px;border-radius:5px;max-width:340px;box-shadow:0 2px 8px rgba(0,0,0,.2)}
#readout b{font-weight:600}
.as-run{display:none}
body.run-units .as-run{display:inline}
body.run-units .eng{display:none}
button.switch{font:inherit;font-size:12.5px;margin-left:8px;padding:1px 9px;border:1px solid var(--rule);border-radius:10px;background:var(--wash);color:var(--accent);cursor:pointer}
.echo-block h3{margin:14px 0 4px;font-size:14px}
table.echo-values,table.echo-table{border-collapse:collapse;font-size:12.5px;margin:4px 0 8px}
table.echo-values th,table.echo-values td,table.echo-table th,table.echo-table td{padding:2px 8px;border-bottom:1px solid var(--rule);text-align:right;font-variant-numeric:tabular-nums}
table.echo-values th.t,table.echo-values td.t{text-align:left;font-weight:400}
table.echo-values thead th,table.echo-table thead th{font-weight:600;vertical-align:bottom}
p.echo-head{margin:10px 0 2px;font-weight:600;font-size:13px}
p.echo-text{margin:4px 0;font-size:13px}
ul.echo-list{margin:2px 0 6px;padding-left:20px;font-size:13px}
.section-echo{display:flex;gap:18px;align-items:flex-start}
.section-echo div.echo{flex:1;min-width:0}
label.print-choice{font-size:12.5px;color:var(--muted);margin-left:8px}
figure.signs{float:right;width:300px;margin:0 0 8px 16px}
figure.signs svg{width:100%;height:auto}
figure.signs figcaption{font-size:12px;color:var(--muted);text-align:center}
figure.cross-section{width:190px;flex:none;margin:4px 0}
figure.cross-section figcaption{font-weight:400;font-size:12px;color:var(--muted);text-align:center}
figure.cross-section .outline{stroke:#52606d;stroke-width:1}
footer{margin-top:40px;padding-top:10px;border-top:1px solid var(--rule);color:var(--faint);font-size:12px}
@media (max-width:900px){.chart-grid{grid-template-columns:1fr}}
@media print{
@page{size:landscape;margin:14mm 10mm 12mm}
body{font-size:10.5pt;-webkit-print-color-adjust:exact;print-color-adjust:exact}
main{max-width:none;padding:0}
nav.contents,#readout,details.data,button.switch,label.print-choice,.screen-hint{display:none}
body.print-nodes details.data{display:block}
body.print-nodes details.data summary{list-style:none;color:inherit;font-weight:600}
body.print-nodes details.data .scroll{max-height:none;border:0}
table.echo-values,table.echo-table{font-size:8pt}
.echo-block{break-inside:auto}
figure.signs{width:230px}
h2,h3,h4,p.echo-head,summary{break-after:avoid-page}
h2+*,h3+*,h4+*,p.echo-head+*{break-before:avoid-page}
.section-echo{break-inside:avoid}
h2{break-after:avoid;margin-top:18px}
h3{break-after:avoid}
figure,.message,.depth-row,tr{break-inside:avoid}
.chart-grid{grid-template-columns:1fr 1fr;gap:6px 16px}
.scroll,.depth-scroll{overflow:visible}
.depth-row{min-width:0}
table.data{font-size:7.5pt}
table.summary th{min-width:0}
table.summary td.t{white-space:normal}
table.data th,table.data td{padding:2px 5px}
.dim{opacity:1}
a{color:inherit;text-decoration:none}
}
)CSS";

// The readout takes its values from table cells, not from the drawing, so it follows the unit
// switch once useUnits has rewritten them. Each converted cell keeps its first text in _page, and
// both directions start from that, so repeated switching adds no rounding: a cell of 12.5 with
// factor 0.5 shows 25, then 12.5 again. Unit names are swapped with their attribute instead, so
// useUnits must be called with alternating values. Points are cached per series, and one farther
// than about 24 screen pixels from the mouse is ignored. Tables opened for printing are closed
// again afterwards.
const char* const kPageScript = R"JS(
(function () {
  "use strict";
  var readout = document.getElementById("readout");
  function cell(series, index, column) {
    var table = document.getElementById(series.getAttribute("data-t"));
    if (!table || column < 0) return "";
    var row = table.tBodies[0].rows[index];
    return row && row.cells[column] ? row.cells[column].textContent : "";
  }
  // The points of a series in chart units, and the table row of each.
  function pointsOf(series) {
    if (series._points) return series._points;
    var points = [];
    if (series.tagName.toLowerCase() === "polyline") {
      var first = +series.getAttribute("data-r");
      var pairs = series.getAttribute("points").trim().split(/\s+/);
      for (var i = 0; i < pairs.length; i++) {
        var xy = pairs[i].split(",");
        points.push({ x: +xy[0], y: +xy[1], row: first + i });
      }
    } else {
      var rows = (series.getAttribute("data-rows") || "").split(" ");
      var circles = series.getElementsByTagName("circle");
      for (var k = 0; k < circles.length; k++)
        points.push({ x: +circles[k].getAttribute("cx"), y: +circles[k].getAttribute("cy"), row: +rows[k] });
    }
    series._points = points;
    return points;
  }
  function label(svg, axis, value) {
    var unit = svg.getAttribute("data-" + axis + "-unit");
    return "<b>" + svg.getAttribute("data-" + axis + "-label") + "</b> " + value + (unit ? " " + unit : "");
  }
  function escape(text) {
    return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;");
  }
  function hide(svg) {
    readout.hidden = true;
    if (svg._marker) svg._marker.setAttribute("visibility", "hidden");
  }
  function show(svg, event) {
    var matrix = svg.getScreenCTM();
    if (!matrix) return;
    var inverse = matrix.inverse();
    var px = inverse.a * event.clientX + inverse.c * event.clientY + inverse.e;
    var py = inverse.b * event.clientX + inverse.d * event.clientY + inverse.f;
    var best = null, bestDistance = Infinity;
    var all = svg.querySelectorAll(".series");
    for (var s = 0; s < all.length; s++) {
      if (all[s].closest(".dim")) continue;
      var points = pointsOf(all[s]);
      for (var i = 0; i < points.length; i++) {
        var dx = points[i].x - px, dy = points[i].y - py, d = dx * dx + dy * dy;
        if (d < bestDistance) { bestDistance = d; best = { series: all[s], point: points[i] }; }
      }
    }
    var reach = 24 / (matrix.a || 1);
    if (!best || bestDistance > reach * reach) { hide(svg); return; }
    if (!svg._marker) {
      svg._marker = document.createElementNS(svg.namespaceURI, "circle");
      svg._marker.setAttribute("class", "hover");
      svg._marker.setAttribute("r", "4.5");
      svg.appendChild(svg._marker);
    }
    svg._marker.setAttribute("cx", best.point.x);
    svg._marker.setAttribute("cy", best.point.y);
    svg._marker.setAttribute("visibility", "visible");
    var series = best.series;
    var x = cell(series, best.point.row, +series.getAttribute("data-x"));
    var y = cell(series, best.point.row, +series.getAttribute("data-y"));
    var depthChart = svg.getAttribute("data-kind").indexOf("depth-") === 0;
    readout.innerHTML = "<b>" + escape(series.getAttribute("data-name")) + "</b><br>" +
      (depthChart ? label(svg, "y", y) + "<br>" + label(svg, "x", x) : label(svg, "x", x) + "<br>" + label(svg, "y", y));
    readout.hidden = false;
    var left = event.pageX + 14, top = event.pageY + 14;
    if (left + readout.offsetWidth > window.scrollX + document.documentElement.clientWidth)
      left = event.pageX - 14 - readout.offsetWidth;
    readout.style.left = left + "px";
    readout.style.top = top + "px";
  }
  var charts = document.querySelectorAll("svg.chart");
  for (var c = 0; c < charts.length; c++) {
    (function (svg) {
      svg.addEventListener("mousemove", function (event) { show(svg, event); });
      svg.addEventListener("mouseleave", function () { hide(svg); });
    })(charts[c]);
  }
  // A case chosen in a legend comes forward in its section's charts.
  function choose(item) {
    var section = item.closest("section");
    var chosen = section.getAttribute("data-chosen") === item.getAttribute("data-case") ? null : item.getAttribute("data-case");
    if (chosen) section.setAttribute("data-chosen", chosen); else section.removeAttribute("data-chosen");
    var marked = section.querySelectorAll("svg [data-case], ul.legend li[data-case]");
    for (var i = 0; i < marked.length; i++) {
      var other = chosen && marked[i].getAttribute("data-case") !== chosen;
      var inLegend = marked[i].tagName.toLowerCase() === "li";
      marked[i].classList.toggle(inLegend ? "chosen" : "dim", inLegend ? !other && !!chosen : !!other);
    }
  }
  // The unit switch: the page's units (mm, kip, kip-ft) or the run's own.
  // A cell of a converted column is worked back from its four digits.
  function shown(v) {
    if (v === 0) return "0";
    var a = Math.abs(v), s;
    if (a >= 1e-3 && a < 1e6) {
      var e = Math.floor(Math.log10(a)), whole = e > 3 ? Math.pow(10, e - 3) : 1;
      s = (e > 3 ? Math.round(v / whole) * whole : v).toFixed(Math.max(0, 3 - e));
      if (s.indexOf(".") >= 0) s = s.replace(/0+$/, "").replace(/\.$/, "");
    } else {
      var parts = v.toExponential(3).split("e");
      s = parts[0].replace(/0+$/, "").replace(/\.$/, "") + "e" + (+parts[1]);
    }
    return s === "-0" ? "0" : s;
  }
  function useUnits(run) {
    document.body.classList.toggle("run-units", run);
    var heads = document.querySelectorAll("th[data-f]");
    for (var h = 0; h < heads.length; h++) {
      var f = +heads[h].getAttribute("data-f"), column = heads[h].cellIndex;
      var body = heads[h].closest("table").tBodies[0];
      if (!body) continue;
      for (var r = 0; r < body.rows.length; r++) {
        var td = body.rows[r].cells[column];
        if (!td || td.colSpan > 1) continue;
        if (td._page === undefined) td._page = td.textContent;
        var v = parseFloat(td._page);
        if (!isNaN(v)) td.textContent = run ? shown(v / f) : td._page;
      }
    }
    // The input's tables convert row by row: each value and its unit.
    var cells = document.querySelectorAll("td[data-f], span[data-f]");
    for (var c = 0; c < cells.length; c++) {
      var cf = +cells[c].getAttribute("data-f");
      if (cells[c]._page === undefined) cells[c]._page = cells[c].textContent;
      var cv = parseFloat(cells[c]._page);
      if (!isNaN(cv)) cells[c].textContent = run ? shown(cv / cf) : cells[c]._page;
    }
    var units = document.querySelectorAll("[data-run-unit]");
    for (var u = 0; u < units.length; u++) {
      var other = units[u].getAttribute("data-run-unit");
      units[u].setAttribute("data-run-unit", units[u].textContent);
      units[u].textContent = other;
    }
    var svgs = document.querySelectorAll("svg.chart");
    for (var k = 0; k < svgs.length; k++) {
      ["x", "y"].forEach(function (axis) {
        var other = svgs[k].getAttribute("data-" + axis + "-run-unit");
        if (other === null) return;
        svgs[k].setAttribute("data-" + axis + "-run-unit", svgs[k].getAttribute("data-" + axis + "-unit"));
        svgs[k].setAttribute("data-" + axis + "-unit", other);
      });
    }
  }
  var unitSwitch = document.getElementById("unit-switch");
  if (unitSwitch) {
    unitSwitch.addEventListener("click", function () {
      var run = !document.body.classList.contains("run-units");
      useUnits(run);
      unitSwitch.textContent = unitSwitch.getAttribute(run ? "data-back" : "data-to");
    });
  }
  // Printing the node tables is a choice: they run to many pages.
  var printNodes = document.getElementById("print-nodes");
  if (printNodes) {
    var opened = [];
    printNodes.addEventListener("change", function () {
      document.body.classList.toggle("print-nodes", printNodes.checked);
    });
    window.addEventListener("beforeprint", function () {
      if (!printNodes.checked) return;
      var all = document.querySelectorAll("details.data:not([open])");
      for (var d = 0; d < all.length; d++) { all[d].open = true; opened.push(all[d]); }
    });
    window.addEventListener("afterprint", function () {
      while (opened.length) opened.pop().open = false;
    });
  }
  var items = document.querySelectorAll("ul.legend li[data-case]");
  for (var k = 0; k < items.length; k++) {
    items[k].addEventListener("click", function () { choose(this); });
    items[k].addEventListener("keydown", function (event) {
      if (event.key === "Enter" || event.key === " ") { event.preventDefault(); choose(this); }
    });
  }
})();
)JS";

}  // namespace korva_results
