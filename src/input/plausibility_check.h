#pragma once
// The check of the input values against their typical ranges
// (plausible_ranges.h), naming the line of each value: the values of the
// sections as they are read (the reader works them out at once), those of the
// soil layers once the whole input is read.

namespace korva {

// A value of the pile section being read, checked as soon as it is read
// against its range (when it has one), so that a meaningless value is told
// on its line before the section's bars and geometry are worked out from it.
// A value below its floor (a diameter or length of zero or below, a negative
// cover or thickness) is an impossible cross-section, Input Error 33, on the
// value's line; false then.
bool Check_Section_Value(const double& value);

// The effective prestress of the prestressed section being read (its force
// after the losses over its gross concrete area), once its force and loss
// are read: a force of one strand, or in kips, gives a stress far below the
// range. Warned of on the force's line, `force_line`.
void Check_Effective_Prestress(int force_line);

// The values of the soil layers and the group effect factors, once the
// whole input is read: warns of each
// value outside its typical range (US and SI runs only), on the report and
// the runtime-message file, naming its line.
void Check_Input_Plausibility();

}  // namespace korva
