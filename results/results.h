#pragma once
// The results of one run for those who use them outside Korva: the model of
// the run read from its output files, and the writers that take it. The one
// header a host includes; nothing of results/ includes it.
#include "results/model/results_model.h"
#include "results/page/write_results_html.h"
#include "results/reading/read_run_results.h"
#include "results/writers/write_results_csv.h"
#include "results/writers/write_results_json.h"
