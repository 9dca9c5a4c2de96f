#pragma once

namespace korva {

// Brings every global the engine writes back to the value it has when a
// process starts, in place: the records, the memos of the p-y lookups and
// curves, the solver's work space, the unit labels, the report's line and
// table layouts. Only what a run has written costs anything. A host that
// calls LGO many times in one process calls it before each run, so that the
// run gives what it gives in a fresh process, whatever ran before; LGO
// itself never calls it (what a run leaves to the next call is part of the
// engine's behaviour). What it leaves alone holds nothing a run reads
// before writing it: caches of pure functions, constant tables built on
// first use and scratch texts that keep their capacity.
void Reset_Engine_State();

}  // namespace korva
