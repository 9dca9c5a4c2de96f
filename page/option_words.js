// The options in plain words: a label for each keyword of the OPTIONS
// section and a line of help that the form shows under it, beside the
// keyword itself (the file keeps the keyword).
const KorvaOptionWords = (function () {
  const WORDS = {
    Units: ['Unit system', 'USCS: feet, inches, pounds, psi. SI: metres, millimetres, kN, kPa.'],
    UseLRFD: ['LRFD load combinations', 'YES: the loads are LRFD load groups combined by factors (section LRFD LOADS) instead of load cases.'],
    UseLayeringCorrection: ['Layering correction', 'YES: each layer\'s p-y curves are corrected for the layers above it by equivalent depths.'],
    UseinSoilsofSameType: ['Correct layers of the same criterion too', 'YES: the layering correction also applies where a layer has the criterion of the layer above.'],
    UseOpppositeDirectionLoadforBatterandSoilMovement: ['Batter and soil movement against the load',
      'YES (taken when the line is left out): the p-y criteria take the batter and the soil movement as acting opposite to the load.'],
    ComputeEIOnly: ['Section properties only', 'YES: only the sections\' moment-curvature and EI are computed, no pile analysis. NO: the pile is analysed, with nonlinear EI where a section asks for it.'],
    Loading: ['Static or cyclic loading', 'STATIC: static p-y curves. CYCLIC: cyclic p-y curves, for the number of cycles given below.'],
    UsePYModifiers: ['p-y modifiers', 'YES: p-y multipliers by depth are read (section P-Y MODIFIERS).'],
    UseTipShear: ['Shear resistance at the tip', 'YES: a shear resistance curve acts at the pile tip.'],
    UseDistributedLoading: ['Distributed load along the pile', 'ONE: one profile for every load case. ALL: a profile for each load case. NO: none.'],
    UseSoilMovement: ['Soil movement', 'ONE: one profile of soil movement for every load case. ALL: a profile for each load case. NO: none.'],
    ComputeKmatrix: ['Pile-head stiffness matrix', 'YES: the stiffness matrix of the pile head is computed.'],
    ComputePushover: ['Pushover analysis', 'YES: a pushover analysis of the pile head (section PILE PUSHOVER ANALYSIS DATA).'],
    ComputePileBuckling: ['Buckling analysis', 'YES: the buckling load of the pile (its own section of data).'],
    NumberPileIncrements: ['Number of pile increments', 'The pile is divided into this many increments of equal length (40 to 500).'],
    IterationsLimit: ['Iterations limit', 'The most iterations a load case may take to converge (30 to 1000).'],
    MaxDeflectionLimit: ['Largest pile-head deflection', 'A load case whose head deflects more has no solution.'],
    ConvergenceTolerance: ['Convergence tolerance', 'A load case has converged when the deflections change by less than this.'],
    PrintPYCurves: ['Print p-y curves at depths', 'YES: the report gives p-y curves at the depths of DEPTHS OF PRINTED P-Y CURVES.'],
    PrintSummaryOnly: ['Report the summary only', 'YES: the summary alone. NO: the full report, the node results every n-th node (n below).'],
    PrintNarrowReport: ['Narrow report', 'YES: the report\'s tables in narrow columns.'],
    ComputeShearCapacity: ['Shear capacity', 'Accepted for older inputs; nothing is computed from it.'],
    ComputeInteraction: ['Interaction diagram', 'YES: the axial-moment interaction of each section by a design code (AASHTO, ACI318 or Eurocode2, below).'],
  };

  function label(keyword) {
    return WORDS[keyword] ? WORDS[keyword][0] : keyword;
  }

  function help(keyword) {
    return WORDS[keyword] ? WORDS[keyword][1] : '';
  }

  return { label, help };
})();
