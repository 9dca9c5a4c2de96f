/*
 * Holds the wording of the messages as constant data: an enum of names, a row type and an array
 * with one row after another in the order of the enum. A raiser picks a name, Message_Row_Of turns
 * it into an array index with no search, and the writer fills the fields of the row's text. That
 * index is right only while the enum and the array keep the same order, which a check at compile
 * time enforces. Some rows are whole blocks and others are fragments that go into a field of
 * another row, so a change of wording may have to suit both the sentence around it and the readers
 * that match the text.
 */
#pragma once
// The messages the engine writes, in one table: each row its kind, its number
// (an error's number, a warning's code), its heading as the files print it,
// its text with the fields its raiser fills in, and the keys of the input
// lines that likely cause it (rows of `Cause_Line_Rows()`, src/input/). The
// engine writes a message from its row (`Write_Message`, messages.h, both
// files by one call); the format tables export the rows (`messages`), and the
// Python package and the page take their texts from there and find what the
// engine wrote by matching a row's text, never by a pattern of their own.
//
// A text holds its lines separated by '\n'; a line that starts "report|" is
// written on the report alone, "runtime|" on the runtime-message file alone
// (where the two files have always worded a line differently). Inside a line:
//   {name}   a field of text the raiser gives;
//   {#name}  a field that holds a number (as the formatting module writes it);
//   {@kind}  the opening of a sentence naming the likely cause of kind `kind`
//            (the row "likely_cause": "Likely cause (units):");
//   {title}  the row's heading;
//   {+}      alone on a line: the raiser's own lines (a dump of numbers, the
//            causes it works out, the input lines it names), written there in
//            each file.
// Texts are the system's own: kept exactly, trailing blanks included.
//
// Header only, so that the results library, which reads the engine's files,
// reads them by the same rows without linking the engine.
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace korva {

// Needed together with the number to tell messages apart: number 28 is both an input error
// (cycle_count_out_of_range) and a runtime error (stiffness_not_a_number). A new kind also needs
// its case in Message_Kind_Name.
enum class Message_Kind { Input_Error, Runtime_Error, Warning, Note };

// Where the raiser names it from: one name per row, in the order of the rows.
enum class Msg {
    // notes: sentences that several messages share, and the forms in which a
    // message names an input line and the place of a warning
    likely_cause,
    // Heads the text of an input line, which Write_Line_Form prints as it stands on the next line;
    // hence the colon and no field for the text.
    input_line,
    // Chosen when the line holds blanks and tabs alone or nothing at all; no text follows it.
    input_line_blank,
    // Gives the number alone, for a line that could not be read again; it closes with a full stop
    // because no text follows.
    input_line_unread,
    input_ends,
    // Written after the named line while the reader is still reading, and left out when the blank
    // line is the named line itself.
    blank_line_passed,
    // The full stop belongs to this row and the blank before the place to the place: " in load
    // case 3" gives "First raised in load case 3."
    first_raised,
    first_raised_on_line,
    // For a warning with an input line and no place; it has "at line" where the form with a place
    // has a comma.
    first_raised_at_line,
    // Differs from first_raised_on_line by the word "on" after the comma, so a match by text needs
    // a row for each wording.
    first_raised_on_line_earlier,
    // The leading blank lets it join "First raised" without a gap of its own; without it the words
    // would run together.
    place_case,
    // The field is named "case" here too, so a raiser fills {#case} with the number of the
    // combination.
    place_combination,
    // Same shape as the other places: a leading blank, no full stop, and a number for the section.
    place_section,
    // Takes the layer's number and no depth; place_depth is the row that holds a depth.
    place_layer,
    // Can be followed by place_node_depth, which adds the depth in brackets: " at node 12" and "
    // (depth 5.5 ft)".
    place_node,
    // The depth is a text field and not a number field, so the unit has to come with it from the
    // raiser.
    place_node_depth,
    // Gives a depth without a node, and so has no brackets, unlike place_node_depth.
    place_depth,
    // Ends without a full stop or colon. A count of 3 reads "was reported 3 times".
    warning_count,
    // Two empty lines come before the sentence, and the newline at its end makes one empty line
    // after it.
    no_messages,
    // Report_Error writes this on the report alone. The code is text such as Error_Code("INP", 50)
    // makes, "INP00050", so a short number keeps its five digits.
    input_error_end,
    // Points back to a value already warned of, so it needs the line of that earlier warning; its
    // cause key is the units line.
    implausible_value_hint,
    // One long sentence without a line number, for a place where the units line is named
    // separately.
    other_units_cause,
    // Says much the same as other_units_cause, but broken into two lines, indented by ten blanks
    // and with the number of the units line.
    other_units_slip,
    // analyses and run
    node_deflection_not_a_number,
    // Iteration and node together place the failure; the row differs from
    // node_deflection_not_a_number in the quantity named.
    node_modulus_not_a_number,
    // The same form again for EI, the pile's bending stiffness at the node.
    node_stiffness_not_a_number,
    // Takes the plain number and not the five-digit code that input_error_end prints, so 50
    // appears as "No. 50."
    ended_by_input_error,
    // Kept apart from ended_by_input_error because the two kinds share numbers; the word before
    // the number tells which list it belongs to.
    ended_by_runtime_error,
    // Sends the reader to the report for details. It stands between two empty lines on each side,
    // where the normal ending has one.
    ended_with_warnings,
    // The blank after the full stop is part of the text and has to stay, as readers match it.
    ended_with_unsolved_cases,
    // Ends with the same blank after the full stop as ended_with_unsolved_cases.
    ended_normally,
    // The cause comes in as text and the row adds the full stop; unlike the other endings it
    // closes with no empty line.
    ended_by_fault,
    // input reader
    solution_file_ended_before,
    // The phrase has to read well after "must hold"; the full stop is added by the row.
    solution_line_must_hold,
    // The form without a field, for an end of file where no particular record can be named.
    solution_complete_file,
    // Offers two readings, since a line left out makes the reader take the next one in its place
    // and the values then look wrong.
    solution_correct_values,
    count_words,
    // Separates the line where the step was lost from the line where reading failed. {is_are} is
    // given by the raiser, so that "1 is read" and "5 are read" both agree.
    lost_step_at_line,
    // Opens with a field, so the raiser's words start the sentence. It blames the lines after a
    // count without singling one out.
    lost_step_after_count,
    // The general advice, for a line whose intended option is not known.
    solution_option_ascii,
    // Puts the quotation marks round the option itself, so the raiser passes the bare option text.
    solution_option_ascii_as,
    // A single line with no number and no heading of its own; the advice that goes with it is the
    // next row.
    interaction_code_unrecognized,
    // The value line is not quoted by this row, so any quotation marks have to come with the
    // field.
    solution_interaction_code,
    // Worded as a question because a skipped line may be harmless text; it takes no field.
    skipped_option_note,
    // Names the option before the skipped line. Its example is a number of cycles, which has a
    // meaning after "Loading CYCLIC" alone.
    skipped_option_value_of_none,
    // The same suspicion of a stray value line, but without an option to name.
    skipped_option_value_extra,
    // Method 0 varies the head shear and moment of load case 1; a fixed head has no given moment,
    // so there is nothing to build the moment series from.
    kmatrix_method_0_fixed_head,
    // Shares its opening with the fixed-head row and parts from it after {condition}, so a match
    // has to read to the end of the sentence.
    kmatrix_method_0_head,
    // Method 1 scales the head rotation of load case 1, which a fixed head holds at zero. No field
    // is needed, as the slope of zero is the whole condition.
    kmatrix_method_1_fixed_head,
    // A note, so it has no number of its own, although its words read as an error; an empty line
    // comes first.
    concrete_tensile_option_unrecognized,
    // Has the form of the tensile option's note, with "input" in place of "command" and the
    // stress-strain option named.
    concrete_curve_option_unrecognized,
    // The curve's lines are numbered in the file. With 4 expected and 5 found, it reads "Expecting
    // line no. 4 but line no. 5 was read".
    concrete_curve_sequence,
    // For a line that fits none of the accepted forms; the raiser supplies those forms with their
    // own quotation marks.
    solution_write_exactly,
    // For a line that would have matched but for its letter case; {meant} is quoted by the row,
    // {accepted} is not.
    solution_write_exactly_case,
    // convergence advice
    convergence_advice,
    // Takes the place of the estimate when no figure can be worked out, so the advice that refers
    // to "this value" does not fit after it.
    convergence_estimate_unknown,
    // The figure falls on the second line, so a match of this sentence has to run across a line
    // break.
    convergence_estimate,
    // "This value" is the estimate in convergence_estimate, so the row makes sense only after that
    // one.
    convergence_more_iterations,
    // The limit of 1000 matches the highest iterations limit that iterations_limit_range allows,
    // so more iterations are no way out.
    convergence_tolerance_only_us,
    // Says the same as the US row with "1,000" in place of "1000"; the comma is the whole
    // difference.
    convergence_tolerance_only_si,
    // Ends in a blank with the sentence unfinished: the limit itself opens
    // convergence_tolerance_raise_us or convergence_tolerance_raise_si.
    convergence_tolerance_below_limit,
    // Finishes the sentence of convergence_tolerance_below_limit, hence the figure at its start.
    convergence_tolerance_raise_us,
    // The SI ending of the same sentence. The figure is the US limit converted: 0.0001 in times
    // 0.0254 m/in is 0.00000254 m.
    convergence_tolerance_raise_si,
    // States the upper limit by itself; it takes no field, so the limit is fixed in the text.
    convergence_tolerance_ceiling_us,
    // The same limit in meters, written out in decimals as in the SI raise row.
    convergence_tolerance_ceiling_si,
    // The same 0.00000254 meters written as 2.54E-6. The two spellings are different texts, so
    // each needs a row.
    convergence_tolerance_ceiling_si_estimate_failed,
    // Speaks of a run whose limit lies below 1000 and leaves one step open, raising the limit to
    // 1000.
    convergence_not_likely,
    // The last verdict, with neither setting left to change: it blames the load on the pile. No
    // empty line closes it.
    convergence_not_possible,
    // input reader (loads, LRFD, options, controls)
    option_not_as_written,
    // For an option whose value belongs on the following line; option_value_word_missing covers
    // the opposite case.
    option_stands_alone,
    // For an option that carries its value as a word on its own line, as "Loading CYCLIC" does.
    option_value_word_missing,
    // The value word has to end the line, so even a remark after it is refused.
    option_text_after_value_word,
    // Quotes the word found as well as the option, so the reader sees which of the two is at
    // fault.
    option_value_word_unknown,
    // For an option complete on one line; the accepted form is given by the raiser.
    solution_write_option_as,
    // Begins as solution_write_option_as does and adds what the next line holds, for an option
    // that takes a value line.
    solution_write_option_as_value_line,
    // Ends with a colon, so the raiser has to go on with the list of keywords.
    solution_section_keyword,
    // Indented by ten blanks to stand under the text of a "Solution: " line.
    keyword_written_otherwise,
    // Has the same ten-blank indent, and applies to the first line after the signature, where no
    // section is open yet.
    first_section_after_signature,
    title_lines_hint,
    title_lines_hint_keyword,
    // A count set too low, or an option that shortens a section, leaves lines over, and those are
    // then taken for keywords. The line given is that of the section.
    section_holds_more_lines,
    // Non-ASCII blanks and letters can look right on screen and still not match a keyword, so the
    // advice names blanks expressly.
    solution_keyword_ascii,
    // The same advice for option lines inside the sections; solution_option_ascii speaks of option
    // lines in general.
    solution_section_option_ascii,
    // Asks whether the data belong to the other value of the option: the reader took what the
    // present value calls for, and the next lines then did not fit.
    option_decides_section_data,
    // Prints the same count twice. {was} comes from the raiser so that the verb agrees, as in "1
    // was read" and "3 were read".
    count_read_further_one,
    // "The line named first" is the line the error itself names, so this text has to come after
    // that line has been shown.
    distributed_load_for_each_case,
    // {#combination} is the one whose name was expected and {#next} the one whose factors seem to
    // stand there: a line short by one name.
    lrfd_name_line_left_out,
    buckling_line_left_out,
    // Phrase for pile-head condition code 1; the digits in these names are the condition codes.
    head_values_1,
    // Condition 2. A slope of 0 here is a fixed head.
    head_values_2,
    // Condition 3. A stiffness of 0 leaves the head free, which free_head_condition warns of, and
    // a negative one is an input error.
    head_values_3,
    // Condition 4, where the head's deflection is given in place of its shear.
    head_values_4,
    // Condition 5, which gives both head movements, deflection and slope, and no load.
    head_values_5,
    // Keeps the sentence whole for a code outside 1 to 5.
    head_values_unknown,
    // {found} takes a clause that begins with a verb, since the sentence before it already names
    // line {#line}; the next two rows have that shape.
    property_line_left_out,
    // The evidence is twofold: a criterion code, and a top depth that equals the bottom of the
    // layer being read.
    line_of_next_layer,
    // Begins with the verb, as line_of_next_layer does; here the line turned out to open another
    // section.
    line_is_section_keyword,
    // {end} says which of the layer's two curves is meant, its top or its bottom one. The count is
    // suspected together with the point lines after it.
    curve_count_lost_step,
    // Criterion code 17 is written into the text. A unit weight and a count of points on a
    // property line are the sign of a user curve under another code.
    user_curve_under_other_code,
    // The sign is a number where words are expected: the yield stress line has moved up into the
    // place of the layout.
    rebar_layout_line_left_out,
    // An unknown kind is read as a pipe core, so a misspelt word shows up later, as lines that are
    // one record off.
    core_kind_unknown,
    // what the reader reads, on the runtime-message file as it goes
    reading_input,
    // The title is five lines whatever they hold, so reading it cannot fail on their content.
    reading_title,
    // Option lines must be written exactly; a line that is no option is skipped with warning -383.
    reading_options,
    // Numbers the section, so that the last such line in the file shows how far the reader came.
    reading_section,
    // Differs from reading_section by the word "elastic", so a match needs the whole opening.
    reading_elastic_section,
    // The longer word again begins with "elastic"; the two are told apart by what follows it.
    reading_elastic_plastic_section,
    // Names the section again, as a section may be read in several parts: concrete, bars,
    // confinement, core and strands.
    reading_concrete,
    // Errors in the bar lines, such as rebar_layout_option_unrecognized, belong to the step
    // announced here.
    reading_rebar,
    // Goes with confined_option_unrecognized, the refusal of this step's option line.
    reading_confined,
    // The step where a misspelt core kind leads to core_kind_unknown.
    reading_core,
    // Strand counts from 0 to 150 are allowed, so a section may reach this step and hold no
    // strands.
    reading_strands,
    // Thrusts for EI-only computations are given as a list, as no load case supplies them; hence
    // no section number.
    reading_axial_thrusts,
    // Written for the layers together and not for each one, so an error's own line has to say
    // which layer failed.
    reading_soil_layers,
    // The curve read in this step is the one that Print_Tip_Shear_Curve echoes and checks later.
    reading_tip_shear,
    // Both angles belong together because the slope criteria use their difference, ground slope
    // minus pile batter.
    reading_batter_and_slope,
    // The y-multipliers read here must be above zero, or y_multiplier_not_positive is raised.
    reading_py_multipliers,
    // Depths read here may still be refused later, when the echo finds one below the tip or above
    // the ground.
    reading_printed_py_depths,
    // Covers the load cases with their head condition codes, 1 to 5.
    reading_loading,
    // Two to 100 lines are allowed for this data; see soil_movement_count.
    reading_soil_movements,
    // The case of several profiles has a line of its own and is not announced as
    // reading_soil_movements.
    reading_soil_movement_profiles,
    // Unfactored loads come first as groups; the factors that combine them are announced by the
    // next row.
    reading_lrfd_loads,
    // The blank at the end is part of the text and has to be kept for a match.
    reading_lrfd_factors,
    // input checks
    check_value_and_unit,
    // Gives ratio, limits and what that side of the range means: 12 times a reference against 0.1
    // to 10 would take the meaning for too large a value.
    ratio_outside_practice,
    // Has the same fields less {meaning}, and ends where the other goes on with a colon.
    ratio_outside_practice_plain,
    // The opening becomes "Likely cause (quantity):", and the raiser then says which two values
    // seem exchanged.
    ratio_swapped,
    // Opens as "Likely cause (units):", for a ratio that a wrong unit would explain.
    ratio_unit_slip,
    // Begins with a capital and has no colon: ratio_out_of_proportion puts its own colon after the
    // place.
    ratio_at_section,
    // The same kind of heading for a value that belongs to a load case.
    ratio_at_load_case,
    // A layer can have a user curve at its top and at its bottom, so the end and its depth are
    // both given.
    ratio_at_user_curve,
    // A noun phrase that reads on in thrust_beyond_squash_problem: "The axial thrust of load case
    // 2 of 900 kips acts on ...".
    thrust_of_load_case,
    // A combination sums factored groups, so the phrase also names the group that contributes
    // most, where a slip is likeliest.
    thrust_of_lrfd_combination,
    // Needs no number, unlike the load case phrase, as it speaks of one pushover analysis.
    thrust_of_pushover,
    // Of a series of buckling loads the largest is compared, so no step number is given.
    thrust_of_buckling_study,
    // The thrust and the squash load share one unit field. {proportion} is a whole sentence, as
    // nothing follows it.
    thrust_beyond_squash_problem,
    // The cause comes first and the advice last. "This line" is the input line that the error
    // names.
    thrust_beyond_squash_solution,
    // Starts in lower case because it goes on from an opening such as "Likely cause (...):".
    squash_load_cause,
    // Lower case, unlike ratio_at_section: value_outside_range prints its place in brackets in the
    // middle of a line.
    range_at_section,
    // {part} narrows the place within the layer, since the same property can be given at its top
    // and at its bottom.
    range_at_layer,
    // soil p-y curves
    sand_ground_steeper_than_friction,
    // Takes the same three numbers as the general sand row and ends with another sentence, so the
    // rows are matched apart.
    reese_sand_ground_steeper_than_friction,
    // A strain of 0 asks for a default, which needs a named unit system. This row goes with the
    // line that holds the 0.
    default_epsilon50_strain_cause,
    // Names the layer's criterion, as it is the criterion that calls for the strain; the key is
    // that of the strain row.
    default_epsilon50_layer_cause,
    // Here a k of 0 asks for the default from the friction angle, which again needs a named unit
    // system.
    default_k_modulus_cause,
    // Has the same words as default_epsilon50_layer_cause and differs in its key, default_k_layer.
    default_k_layer_cause,
    // The effective slope is the ground slope minus the batter, so a batter of the wrong sign
    // steepens it: 20 minus -15 is 35 degrees, above a friction angle of 30.
    cemented_silt_batter_cause,
    // The same comparison with the ground slope blamed; the sign matters here as well.
    cemented_silt_ground_slope_cause,
    // The third suspect, the friction angle itself. The depth is given because the angle can vary
    // within the layer.
    cemented_silt_friction_angle_cause,
    // The report ends the sentence with a full stop and the message file does not, so the two need
    // their own lines.
    station_depth_feet,
    // Keeps the same difference in the full stop as the row in feet.
    station_depth_meters,
    // The report shortens the unit to "ft" without a full stop; the message file writes "feet."
    // with one.
    nodal_depth_feet,
    // Both lines end in a blank, which belongs to the text.
    nodal_depth_meters,
    // Top and bottom at one depth leave nothing to interpolate over, as the thickness is the
    // divisor of an interpolation.
    weak_rock_thickness_cause,
    // A cohesion of 0 moves the cemented silt from one class of soil to another, which brings
    // about a pair without a rule.
    interface_cohesionless_cause,
    // Prints criterion and class for both layers, as the rule depends on the pair and either code
    // may be the wrong one.
    interface_without_rule_cause,
    // Names the second layer of the pair, for its own input line; the key is that of the other two
    // interface rows.
    interface_lower_layer_cause,
    // Stands where boundary_node_changes would, when the run with the node moved gives no result
    // to compare.
    boundary_node_unsolved,
    // Begins in lower case, as it goes on from "with node ... in soil layer ... instead,".
    boundary_node_changes,
    // Two lines for each pile length, indented by two and four blanks, so that several can be
    // listed under one another.
    study_boundary_node,
    // The way out of a study in which no number of increments suits every length; it takes the
    // place of the advice in the next row.
    study_no_increments_off_boundaries,
    // One number of increments must suit all the lengths, as every length of the study is divided
    // into the same number.
    study_increments_off_boundaries,
    // Joins two numbers for the advice, as in "such as 98 or 102 for 100".
    increments_either,
    // Example: a 50 ft pile in 100 increments has nodes 0.5 ft apart, so a layer from 10.1 to 10.4
    // ft lies between two nodes and gets none.
    layer_without_node_cause,
    // The 500 is the limit of too_many_increments. Where more would be needed, joining the layer
    // to its neighbour is the way left.
    increments_without_node_cause,
    // A phrase without a capital or full stop; the two rows after it have a {place} field for such
    // words.
    negative_modulus_place,
    // Gives both multipliers at the node, because either sign can turn the modulus negative.
    negative_multiplier_cause,
    // Opens with the place and turns from the multipliers to the soil properties; the key is
    // shared with the multiplier row.
    negative_modulus_layer_cause,
    // run progress and the soil routines' diagnostics, on the runtime-message
    // file; the soil lookups' dumps of an internal fault, on the report
    reading_input_completed,
    // Says "Start computing" where section_started says "Starting computation", so the two kinds
    // of run stay apart in a match.
    ei_only_section_started,
    // The partner of ei_only_section_started; a start without it shows that the section was not
    // finished.
    ei_only_section_completed,
    // Written for a section by its number, so the file tells which section a later runtime error
    // belongs to.
    section_started,
    // Uses "for section" as section_started does, where the EI-only rows have "of EI only
    // section".
    section_completed,
    // Announces the whole computation; the single cases follow under the next row.
    stiffness_matrix_started,
    // Numbered by case, as each stiffness case is a solution of the pile on its own.
    stiffness_matrix_case_started,
    // Takes no number, so it says that the cases were gone through and not that each one
    // converged.
    load_cases_completed,
    // Later diagnostics of the layering belong to this step, as do the input errors on its
    // friction angles.
    layering_corrections_started,
    // Names the routines as written in the text, since it reports a fault of the computation and
    // not of the input.
    layering_soft_clay_depth_wrong,
    // {#point} counts the points and {depth} is text with its unit.
    layering_point_below_tip,
    // Has no field, so the layer has to be found from the lines before it.
    layering_delta_x_wrong,
    // Prints the distance to the boundary above and to the one below, which shows why neither
    // counted as the interface. The raiser adds its own lines after the elevation.
    interface_not_found_dump,
    // Writes its heading into the text, since a note has no title; none of the runtime error rows
    // has number 30. The strength values come two to a layer, so an index of 6 gives layers 6/2 =
    // 3 and 4.
    interface_rule_missing_clay_dump,
    // The rock version of the same dump. Its lines after the heading start with a blank, and the
    // depth is one field without conversion to feet.
    interface_rule_missing_rock_dump,
    // input errors
    unrecognized_line,
    // The row has no "Problem:" of its own, so that word must come with the field, as it does in
    // option_not_as_written and the rows after it.
    unacceptable_input,
    // Names the thing counted and the capacity twice each, so {what} must suit both "number of
    // ..." sentences.
    count_beyond_capacity,
    // "The line shown below" relies on the closing call, which prints the input line after this
    // block.
    non_ascii_character,
    // Report_Error writes this row on the report itself, after the closing line, and names no
    // input line, as the file has none.
    empty_input_file,
    // The title calls it non-fatal: the one curve is left out. Depth and ground surface are given
    // in the same unit so that they can be compared.
    depth_above_ground,
    // At least two points are needed, as the properties are given from the head to the tip.
    property_point_count,
    // A special case of the count: with 1 given, the properties at the tip are what lacks, and the
    // added lines say so. The opening lines are those of property_point_count.
    property_point_count_one,
    // Depths grow downwards, so "higher" means a smaller depth: a profile to 40 ft under a 50 ft
    // pile is refused.
    soil_profile_above_tip,
    // Gives both depths, as either may be the slip; the unit weights have to begin at the ground
    // surface.
    unit_weight_below_ground,
    // Asks the same of the layers' first depth as number 19 does of the unit weights.
    soil_profile_not_at_ground,
    // The p-multipliers also start at the ground surface; the text compares their first depth with
    // it.
    modifier_above_ground,
    // A single cycle is refused, as cyclic loading starts at 2. The count is a text field here and
    // a number field in cycle_count_out_of_range.
    cyclic_count,
    // Load groups carry their own numbers in the file, so 3 where 2 is expected means a group left
    // out or repeated.
    lrfd_group_out_of_order,
    // One point alone is refused, as a distribution needs two ends; 0 means no distributed load.
    // The unrecognised bar options share the number 95.
    lrfd_point_count,
    // Checks the numbering of the points within one group, as number 97 does for the groups.
    lrfd_point_out_of_order,
    // At least one group has to be given: an LRFD run without loads has nothing to combine.
    lrfd_group_count,
    // The limit of 100 is the same as for the load groups, and is counted separately.
    lrfd_combination_count,
    // With all factors at zero the combination would put no load on the pile, so it is refused and
    // not solved.
    lrfd_factors_all_zero,
    // One line is not enough, as a movement is interpolated between depths.
    soil_movement_count,
    // Refuses fewer than 40 and gives no count, so the value has to be read from the input line.
    too_few_increments,
    // The 500 of this limit is repeated in the texts on layers without a node, so the figures have
    // to change together.
    too_many_increments,
    // {bound} says on which side of 30 to 1000 the value lies. The convergence advice relies on
    // the same upper limit.
    iterations_limit_range,
    // The limit stops a run whose head deflection grows too large; at zero or below every
    // deflection would exceed it.
    deflection_limit_not_positive,
    // Raised by Report_Tip_Shear_Error with the first point that breaks the order, so later points
    // may be at fault too.
    tip_shear_points,
    // The point number is that of the depth in its section. With a tip at 50.00 the text would
    // refuse a depth of 60.00 and show both.
    printed_depth_below_tip,
    // Gives no depth or ground level, unlike number 23, so the input line has to show the value.
    printed_depth_above_ground,
    // Has no field for the section or the point, so the message alone does not tell which diameter
    // is zero.
    zero_pile_diameter,
    // analyses and run
    cycle_count_out_of_range,
    // input reader
    input_ended_early,
    // Guards against figures that run together or a slipped exponent; the limit is printed in the
    // text.
    value_too_large,
    // Tells of too few values on a line that could be read, where unreadable_value tells of one
    // that could not.
    line_short_of_values,
    // Refused outright, while extra values on other data lines only give warning -382.
    count_line_extra_values,
    // A comma separates values, so 0,02 would be taken as 0 and 02: one value too many, and a
    // wrong first one.
    decimal_comma,
    // Gives the column, as a look-alike digit or blank cannot be seen on the line itself.
    non_ascii_in_number,
    // The general case, for a value that none of the more exact rows before it explains.
    unreadable_value,
    // Refuses a carriage return inside a line; as part of CR LF it is a normal line end.
    carriage_return_in_line,
    // The first of four, numbers 65 to 68: too small and too large, in inches and then in meters.
    tolerance_too_small_inches,
    // Together with number 65 this bounds the tolerance in inches to 1E-10 to 0.1; the recommended
    // 0.00001 lies between.
    tolerance_too_large_inches,
    // The recommended value is the US one converted: 0.00001 in times 0.0254 is 2.54E-7 m.
    tolerance_too_small_meters,
    // The upper limit also matches the US one, as 0.1 in times 0.0254 is 2.54E-3 m.
    tolerance_too_large_meters,
    // An increment of 0 would step through no nodes, so 1, which prints every node, is the least.
    print_increment_below_one,
    // Number 32 is shared by the counts of a section that go beyond their range; the text says
    // which count is meant.
    section_count_beyond_capacity,
    // 14 is not among the accepted types: the ranges are 0 to 13 and 15 to 18.
    section_type_unknown,
    // Shares number 34 with the unknown section type, as both are codes that name nothing.
    elastic_shape_unknown,
    // For a refused value whose input line is known; it tells the reader to look at the line
    // below.
    section_value_refused_on_line,
    // The same problem sentence without a line to point to, so the advice speaks of the section as
    // a whole.
    section_value_refused,
    // The limit of 100 points is written in the text twice and takes no field.
    concrete_curve_points_beyond_capacity,
    // The upper bound is a field in the problem and a fixed 300 in the advice, so a new capacity
    // has to be entered in the text as well.
    bar_bundle_count_range,
    // Single bars count as bundles of 1. As above, the bound is a field in one line and fixed in
    // the other.
    bars_per_bundle_range,
    // Accepts 0, unlike the count of bundles, for bars that are placed one by one.
    manual_bar_count_range,
    // Each count can be in range and the product still too large: 120 bundles of 3 bars make 360,
    // above 300.
    bundled_bars_beyond_capacity,
    // Compares the bundles given with the places on the perimeter that the width and depth counts
    // make, printed as {#places}.
    rectangular_bundles_mismatch,
    // At least one curve is needed, as the section has no other source of stiffness.
    user_curve_count_range,
    // Counts the points of one curve; the number of curves is checked under
    // user_curve_count_range.
    user_curve_points_range,
    // The order must be strict, so two curves for the same thrust are refused as well.
    user_curve_thrust_order,
    // {what} goes on from "has", so it must be a noun phrase; point, curve and section together
    // locate it.
    user_curve_point_refused,
    // Zero strands are accepted, which the bundled bars do not allow.
    strand_count_range,
    // The size code has a meaning only within its strand type, so both are printed.
    strand_size_unknown,
    // The strands are placed inside the pile's width less cover and strand diameter; when those
    // use up the width, no square is left.
    strands_do_not_fit,
    // Such a section has no elastic stiffness to fall back on, so the option and the type
    // contradict each other.
    section_needs_nonlinear,
    // The interaction option leaves out the thrust list that the stiffness of this section is
    // computed for.
    interaction_without_thrusts,
    // {problem} takes a full sentence without the word "Problem:", which the row prints itself.
    // The advice offers method 2, as it does not depend on load case 1.
    stiffness_matrix_basis,
    // Three lines come before the heading on the report alone; they give the expected and the
    // found number, so the message file lacks these.
    section_out_of_order,
    // Shows the line inside the block, as unrecognized_line does, but has no place for lines of
    // the raiser.
    section_line_unrecognized,
    // Has no title, so the block opens with "INPUT ERROR"; the raiser gives the whole solution
    // line.
    rebar_continuation_unrecognized,
    // Has the same number 95 as the other unrecognised options of a section, so the text tells
    // them apart.
    rebar_layout_option_unrecognized,
    // Stands for the option that turns the confinement data on, so a wrong word would leave the
    // lines after it without a meaning.
    confined_option_unrecognized,
    // The last of the four that share this form: an empty line, the problem, then the raiser's
    // solution.
    strain_hardening_option_unrecognized,
    // Offers no solution line, unlike the option rows above it, and closes with an empty line.
    strand_pattern_unrecognized,
    // Ends in a blank after "no.", so the strand's number is written after it on the same line.
    strand_lines_out_of_order,
    // Has the strand's number as a field, where strand_lines_out_of_order leaves it to be added.
    strand_input_unrecognized,
    // The lower bound of 2 is fixed in the text, as one point gives no curve; the upper one is a
    // field.
    soil_curve_point_count,
    // Codes run from 1 up to {#most}, so adding a criterion changes the field and not this text.
    criterion_code_without_curves,
    // Depths grow downwards: a top at 20 and a bottom at 15 is refused, mostly two values in the
    // wrong order.
    layer_top_below_bottom,
    // input reader (loads, LRFD, options, controls)
    head_condition_unknown,
    // Zero is allowed and leaves the head free; the text also says how a fixed head is given, as a
    // large stiffness is not needed for it.
    negative_rotational_stiffness,
    // The 13 load types are also the columns of the load factors, so both limits belong together.
    lrfd_load_type_unknown,
    // Meant for a percentage typed for a fraction, 75 for 0.75. A factor of 0 or below is not
    // refused and takes 0.75.
    lrfd_resistance_factor_above_one,
    // A general form: both sentences come from the raiser, while the words "Problem:" and
    // "Solution:" are in the row.
    section_data_refused,
    // Has the text of section_data_refused under number 37, the number for thrusts.
    section_thrust_refused,
    // input checks
    thrust_beyond_squash,
    // The unit follows the value with no blank between them, so the field has to bring its own; it
    // can be empty for a plain number.
    section_value_not_positive,
    // For quantities that may be zero: 0 passes here and fails under section_value_not_positive.
    section_value_negative,
    // soil p-y curves
    api_sand_zero_friction_angle,
    // Ground slope and batter act together, so each may be below the friction angle and the pair
    // above it.
    api_sand_slope,
    // Covers the second sand criterion; the API sand has number 1 for the same fault.
    reese_sand_zero_friction_angle,
    // Speaks of the ground slope alone, where the API sand row speaks of slope and batter
    // combined.
    reese_sand_slope,
    // Refuses zero and negative values; the criterion needs both strength terms, cohesion and
    // friction angle.
    cemented_silt_zero_friction_angle,
    // The criterion has a second slope message, runtime error 23, with another wording and a cause
    // key.
    cemented_silt_slope_at_friction_angle,
    // Blames the depths of layers and strengths that do not match, since a strength left out over
    // some depth reads as zero.
    soft_clay_zero_cohesion,
    // The plain criterion for this clay; the one with k has its own row under the same number.
    stiff_clay_no_free_water_zero_cohesion,
    // Its heading and problem line are those of the row before it, so the last line alone tells
    // them apart.
    stiff_clay_k_zero_cohesion,
    // The layer is not named, so the message tells the criterion and the fault but not the place.
    stiff_clay_free_water_zero_cohesion,
    // Number 62 reports the same fault with the number of the layer; this one speaks of depths
    // that do not match.
    weak_rock_strength_below_top,
    // The general form for a property: it names the property, the criterion, the value and the
    // depth. Several other p-y input errors share number 45.
    soil_property_meaningless,
    // Prints the layer twice, in the sentence and in the line of figures, so one field fills both
    // places.
    cemented_silt_zero_cohesion,
    // Ends with the layer number and no empty line, so whatever follows comes directly after it.
    weak_rock_strength,
    // Refuses values up to and including 0 and those above 0.01. Values inside these limits but
    // outside 0.00005 to 0.0005 only give the warnings -316 and -317.
    weak_rock_krm,
    // A count such as 50 passes the general range of 2 to 5000 and is still refused here, as the
    // loess curves are for 1 to 10 cycles.
    loess_cycles_out_of_range,
    // The counterpart of number 12 for the soft clay with J; the text names the API criteria.
    soft_clay_j_zero_cohesion,
    // Either modulus is enough by itself, as each belongs to one way of giving the input; both at
    // zero leave no basis.
    massive_rock_no_modulus,
    // The commas after the equals signs are part of the text. Top, bottom and node depth are
    // given, so it shows on which side the node lies.
    massive_rock_poisson_depth,
    // Top and bottom are equal or exchanged, so the ratio cannot be interpolated between them.
    massive_rock_poisson_range,
    // Zero itself is refused. The value is an interpolated one, so it need not stand on any input
    // line.
    massive_rock_poisson_low,
    // Together with number 85 this leaves the values between 0 and 0.5, both ends excluded.
    massive_rock_poisson_high,
    // The same test as number 83, for the rock mass modulus; each property is checked over its own
    // depths.
    massive_rock_modulus_depth,
    // As number 84, with the modulus named: a depth range of zero or less cannot be interpolated
    // over.
    massive_rock_modulus_range,
    // Refuses only values below zero, so a modulus of 0 passes here, while Poisson's ratio has to
    // be above 0.
    massive_rock_modulus_negative,
    // Takes its problem line from the raiser, in the unit of the run; the second sentence goes on
    // with "This depth".
    friction_angle_below_data,
    // Also says by how much the station lies below the data, in {beyond}, which the other depth
    // errors do not.
    strength_average_below_data,
    // Gives the deepest depth of the data beside the station's own: 52 ft against 50 ft shows that
    // 2 ft of data lack.
    strength_below_data,
    // Shares number 5 with the soil strength, and breaks its opening lines at other places in each
    // file.
    rock_strength_below_data,
    // The message file says that the depth lies below the data, the report that the pile does; the
    // raiser's problem line comes before either.
    unit_weight_below_data,
    // Asks for the rock quality data to reach as deep as the pile, as the other rows do for their
    // own data.
    rqd_below_data,
    // The value is interpolated between two depths, so it leaves 0 to 100 only when an input value
    // does.
    rqd_out_of_range,
    // The division by the layer's thickness is what fails here. The depth is text and brings its
    // unit.
    strength_layer_of_no_thickness,
    // Here the depth is a number field without a unit, and the lines after the problem are not
    // indented.
    rock_strength_layer_of_no_thickness,
    // Raised by the layering correction, which can meet the angle before a p-y curve is computed;
    // it keeps number 1 and adds the layer.
    layering_api_sand_zero_friction_angle,
    // Number 8 again, in the form of the layering row before it, with the other sand criterion
    // named.
    layering_reese_sand_zero_friction_angle,
    // Number 10 with the layer added; the last line repeats that cohesion must not be zero either.
    layering_silt_zero_friction_angle,
    // The correction seeks a depth in this soil whose total resistance equals that of the layers
    // above, F0; a soil without resistance never reaches it.
    no_equivalent_depth,
    // The first point must have a deflection of zero, as the curve is followed from the
    // undeflected pile.
    user_curve_not_from_zero,
    // Prints the deflection before it as well. Equal deflections are refused too: 0.5 after 0.5 is
    // not greater.
    user_curve_deflection_not_rising,
    // Refuses negative values alone; a resistance of 0 is allowed. The value is a text field here.
    user_curve_negative_resistance,
    // The batter is subtracted, so a slope of 30 and a batter of -20 make 50 degrees and are
    // refused; 45 itself is refused as well.
    clay_slope_angle_too_steep,
    // Zero is refused as well as a negative value, since the multiplier scales the deflections of
    // the curve.
    y_multiplier_not_positive,
    // Differs from criterion_code_without_curves in its number and in naming the criterion as well
    // as its code.
    layer_criterion_without_curves,
    // runtime errors
    deflection_limit,
    // The files differ in one line, where the report adds the solver's name. A pivot near zero
    // means that the equations hardly hold the pile at that node.
    small_pivot,
    // Shares number 11 with the small pivot: without stiffness the equations have no solution at
    // that node.
    zero_bending_stiffness,
    // The third message of number 11. A displacement that does not rise leaves no way to
    // interpolate between two points.
    unusable_tip_shear_curve,
    // A micropile can be run with elastic properties, so the second half of the advice does not
    // need a cross-section.
    micropile_without_section_data,
    // A rectangular section needs the legs in both directions and a core above zero; without them
    // the confined strength comes out infinite or not a number.
    confinement_without_properties,
    // The sections are looked up by the same list of thrusts, so curves given for other thrusts
    // cannot stand beside those computed.
    thrust_list_conflict,
    // The limit of 1,000 iterations belongs to the search for the neutral axis and not to the
    // iterations limit of the input.
    neutral_axis_not_found,
    // The concrete area is what remains after the steel is taken off, so a negative one means more
    // steel than section.
    negative_concrete_area,
    // Has a cause key, the line of the strand count, while the row for concrete has none.
    negative_steel_area,
    // One of several messages of number 28, each for a different analysis; this one is for the
    // stiffness matrix.
    stiffness_not_a_number,
    // Adds the pushover step to the iteration, as each step is a solution of its own.
    pushover_not_a_number,
    // The number is 48 and the heading prints 248. It advises 1000 iterations, so it suits a run
    // whose limit lies below that.
    pushover_iterations_limit,
    // For a run already at 1000 iterations, the highest limit accepted, so the tolerance is the
    // setting left to change.
    pushover_tolerance,
    // Means that not a single load of the study was solved, and names no head load or too high a
    // one as the reason.
    buckling_failure,
    // analyses and run
    thrust_beyond_compression,
    // The same block for tension. The capacity is printed in the same unit as the thrust, and the
    // layout of the figures differs by the label.
    thrust_beyond_tension,
    // The thrust here is the factored one of a combination, so no single input line holds it.
    lrfd_thrust_beyond_compression,
    // The tension case of the factored thrust; the numbers 24 to 27 cover both signs for both
    // kinds of load.
    lrfd_thrust_beyond_tension,
    // Not-a-number fails every comparison, so the convergence test would not stop on it; the
    // iteration tells when it arose.
    case_top_deflection_not_a_number,
    // The head's deflection can still be a number while another node's change is not, so this is a
    // test of its own.
    case_deflection_change_not_a_number,
    // The title is set off by dashes and has extra blanks, which belong to the text. The tolerance
    // beside the least change shows how near the run came to converging.
    no_convergence,
    // Has no title and no heading line, and carries 45, a number that several input errors have
    // too.
    stiffness_iterations_limit,
    // The names file gives the names of the other files, so a fault in it ends the run before any
    // input is read.
    names_file_unreadable,
    // Number 3 in a series from 3 to 6, one for each name: input, report, plot and runtime
    // messages.
    input_name_unreadable,
    // The first empty line goes to the message file alone, as in the other rows of this series.
    report_name_unreadable,
    // Speaks of the plot file's name and not of the file, which would fail later, when it is
    // opened.
    plot_name_unreadable,
    // The name concerns the message file itself, the one file that would have shown the trouble.
    runtime_name_unreadable,
    // The blank names share number 17, and their texts say which file is meant.
    input_name_blank,
    // Differs from report_name_unreadable in its cause: the name could be read and holds nothing.
    report_name_blank,
    // No empty line comes before the heading, unlike the rows for names that could not be read.
    plot_name_blank,
    // Ends with "No analysis performed.", without the "was" of its neighbours; the difference is
    // part of the text.
    runtime_name_blank,
    // Prints the name as it was tried, which shows a wrong folder or a slip in the name.
    input_file_unopened,
    // Opening the report under this name would overwrite the input, so the run stops first.
    output_is_input_file,
    // The same protection for the names file, which would be overwritten as well.
    output_is_names_file,
    // Two outputs in one file would write over each other, so both names are given.
    outputs_in_one_file,
    // The last of four messages under number 8, for a file that the system refuses to open for
    // writing.
    output_unopened,
    // Tells of a write that failed along the way, so a file is there but must not be taken for a
    // full result.
    output_cut_short,
    // input reader
    rebar_wider_than_pile,
    // {dimension} lets one text serve the width and the depth of a section and the diameter of a
    // round one.
    pile_dimension_negative,
    // A negative cover would put the bars outside the section; zero passes.
    rebar_cover_negative,
    // Refuses values below 0 and above 300. The input error for the count also refuses 0, so the
    // two ranges differ at that end.
    bar_bundle_count,
    // At most 3 bars to a bundle, with the lower end at zero as in the count of bundles.
    bars_per_bundle_count,
    // Shares number 42 with the bundle count, but looks at the bars of the whole layout.
    layout_bars_beyond_capacity,
    // The circle is what remains of the pile after cover and bar size are taken off on both sides;
    // too much cover leaves none.
    rebar_circle_not_positive,
    // The same loss for a rectangular layout, checked on its width; the heading is in capitals,
    // unlike most others.
    rebar_layout_width_not_positive,
    // Width and depth are checked apart, as a narrow section can be deep enough and still not wide
    // enough.
    rebar_layout_depth_not_positive,
    // soil p-y curves
    sand_no_default_k,
    // The value k_rm enters the deflection scale of the rock's curve, so zero would leave the
    // curve without a width.
    weak_rock_yrm,
    // Concerns the same fault as input error 11 and adds a way out, modelling the layer as clay.
    cemented_silt_slope_above_friction_angle,
    // Names the two usual reasons, a property left at zero and a slope beyond the friction angle;
    // the depth is given with the node.
    reese_sand_modulus_not_a_number,
    // Says "Nodal depth" where number 31 says "Depth of node"; otherwise only the heading tells
    // the two apart.
    reese_sand_initial_modulus_not_a_number,
    // The soft clay rows give no depth, only the node, and name the y-multiplier as a suspect.
    soft_clay_default_modulus_not_a_number,
    // Tells of the computed modulus; the default one is checked under number 33.
    soft_clay_modulus_not_a_number,
    // The default modulus again, for the API soft clay, so each criterion has a pair of numbers.
    soft_clay_j_default_modulus_not_a_number,
    // Completes the pair of number 35. The full stop in the heading stands after the number.
    soft_clay_j_modulus_not_a_number,
    // The four-part curve needs its points in order; when they do not fall so, no shape can be
    // chosen. The heading of the curve follows for orientation.
    cemented_silt_no_shape,
    // The check on the rock's thickness at run time; weak_rock_thickness_cause explains the same
    // fault with its input line.
    weak_rock_of_no_thickness,
    // Gives thickness and increment side by side: a layer of 0.3 ft with an increment of 0.5 ft
    // can lie between two nodes.
    layer_without_node,
    // A general form for the criteria without a message of their own; the field names the
    // criterion.
    soil_modulus_not_a_number,
    // Prints the modulus, which the not-a-number row cannot do. Both share number 54 and the cause
    // key negative_modulus.
    soil_modulus_negative,
    // warnings
    value_outside_range,
    // A factor for a load type that no group has multiplies nothing, so the slip would not show in
    // the results. The text gives the column order as a hint.
    lrfd_factor_of_no_group,
    // The load below the tip acts on no node, so part of it is lost without an error.
    distributed_load_below_tip,
    // Separate from the LOADING row because the depths of the two sections are in different units,
    // given in {unit_words}.
    lrfd_distributed_load_below_tip,
    // The sign is a load crowded near the head: depths of 0 to 20 read in inches reach less than 2
    // ft, where 20 ft would be 240 in.
    lrfd_depths_in_feet,
    // Two conditions have to hold: the values fall outside the layer's own criterion and inside
    // another one's ranges.
    criterion_values_fit_another,
    // The named test has the value 0 while the other has one, so a changed type or a value in the
    // wrong column explains it.
    field_test_in_another_column,
    // The option asks for depths that the file does not give, and the run goes on without printed
    // curves.
    option_without_data,
    // For a process that runs several analyses: the depths of an earlier run are still held, so
    // curves come out, but not at depths of this file.
    option_without_data_held,
    // The load is cut down to the capacity and the study goes on, so its results stop below the
    // load asked for.
    buckling_load_beyond_capacity,
    // Condition 3 with a stiffness of 0 is solved as a free head, which is seldom meant where a
    // fixed one was wanted.
    free_head_condition,
    // A rotational stiffness read as a slope gives a figure far beyond any real rotation, which
    // points to the condition code.
    slope_beyond_any_head,
    // All the values of the case are compared, its length study included, so cases that differ in
    // one of them are not reported.
    repeated_load_case,
    // analyses and run
    curve_point_count,
    // The US wording, with "POSSIBLE" in capitals. The report has "Problem:" and "Solution:", the
    // message file does not.
    solution_imbalance_us_units,
    // The wording for the other units, in which the files differ in one line alone, the one on the
    // top three nodes.
    solution_imbalance,
    // Ends the stiffness points at this step; the shear and moment tried are given so that the
    // step can be repeated as a load case.
    stiffness_point_unsolved,
    // Code -302 is also that of reese_sand_friction_angle, which is written where the warning
    // arises. The limits are 20 and 48 degrees.
    summary_302,
    // The same limits for the API sand; it opens with the heading, without the empty line of -302.
    summary_303,
    // Belongs to the code of curve_point_count, which gives the count and the thrust; the summary
    // gives neither.
    summary_305,
    // The two ranges are one: 1,000 to 2,500 psi at 6.895 kPa each make 6,895 to 17,237 kPa.
    summary_308,
    // Warns below 0.00005, while a value of zero or less is input error 63.
    summary_316,
    // The upper side of the same range, under another title than -316. Above 0.01 it is an input
    // error.
    summary_317,
    // Concerns the modulus of the rock mass; the next code concerns the intact rock. Without a
    // title, the text starts with "WARNING:".
    summary_330,
    // Differs from -330 in the modulus named, so the two are told apart by "intact rock".
    summary_331,
    // The limit is given in meters whatever the units of the run; 6 m is about 20 ft.
    summary_354,
    // A section that reaches its largest moment at a strain below 0.003 has failed in the steel
    // before the concrete was used.
    summary_355,
    // Has the words of buckling_load_beyond_capacity with no empty lines before them.
    summary_356,
    // The summary of soil_layer_gap, which names the layers and their depths.
    summary_370,
    // Without a unit system no value can be converted and no default by units be found; several
    // errors on defaults follow from this.
    summary_371,
    // The summary for value_outside_range, whose blocks name each value with its line.
    summary_380,
    // The opposite of -370, an overlap and not a gap; both are settled in the same way, with the
    // top moved to the bottom above.
    summary_381,
    // Concerns values after the last one read from a line. Values that lack on a line are an
    // error, not a warning.
    summary_382,
    // For OPTIONS alone, where a line that is no option is passed over; elsewhere such a line is
    // an error.
    summary_383,
    // Serves both free_head_condition and slope_beyond_any_head, which carry this code.
    summary_384,
    // The block of repeated_load_case names the earlier case, so the summary need not.
    summary_385,
    // One cause for many warnings: several values fit the other unit system, so one line may be
    // wrong and not all the values.
    summary_386,
    // Goes with either form of the missing section, the one without curves and the one with depths
    // of an earlier run.
    summary_387,
    // The threshold is a change of 2 % in deflection or moment when the node moves to the upper
    // layer: 1.00 to 1.02 is reported.
    summary_388,
    // A collective code: factors without a group, loads below the tip, criteria that fit another
    // soil and test data in the wrong column all carry it.
    summary_389,
    // Compares a value with its neighbours, so a value can be inside its own typical range and
    // still be reported here.
    summary_390,
    // A combination that overloads the section is reported as a warning, so the remaining ones are
    // still run.
    summary_400,
    // A narrower range than -302, 29 to 41 degrees, because the default k is known only there; it
    // applies when no k is given.
    summary_3020,
    // The same narrower range for the API sand, next to -303 for the angle itself.
    summary_3030,
    // Only an upper limit, as the soft clay criteria are for weak soils; this is the text in psf.
    summary_3041,
    // The SI partner of -3041: 1250 psf is 59.85 kPa.
    summary_3042,
    // The last digit gives side and unit: 1 too low and 2 too high in psf, 3 too low and 4 too
    // high in kPa.
    summary_3051,
    // The upper limit of 8000 psf is sixteen times the lower one of 500.
    summary_3052,
    // The lower limit again, converted: 500 psf is 23.94 kPa, written here without a blank before
    // the unit.
    summary_3053,
    // The upper limit converted: 8000 psf is 383.04 kPa.
    summary_3054,
    // Has the limits of the clay with free water, but a code of its own, so the summary names the
    // right criterion.
    summary_3061,
    // Digit 2, too high in psf, for the clay without free water.
    summary_3062,
    // Digit 3, too low in kPa, with the 23.94 of the other stiff clay.
    summary_3063,
    // Digit 4, too high in kPa, completing the set for this criterion.
    summary_3064,
    // Weak rock takes psi and not psf: the range is 100 to 500 psi. It says "compressive", where
    // the next rows say "unconfined compressive".
    summary_3071,
    // Above 500 psi the rock is stronger than the weak rock criteria are meant for.
    summary_3072,
    // The lower limit converted: 100 psi is 689.5 kPa.
    summary_3073,
    // The upper limit converted: 500 psi is 3447.5 kPa.
    summary_3074,
    // Raised for a printed curve, by its normalized depth, where -354 looks at the depth of the
    // layer.
    summary_3090,
    // Limits for soil, given in both unit systems in one text, so no second row is needed.
    summary_3101,
    // Rock has limits of its own, 50 to 150 pcf, so a value of 145 is accepted for rock and warned
    // of for soil.
    summary_3102,
    // Takes the place of the two checks before it, since their limits need a unit to be compared
    // in.
    summary_3103,
    // The set for the clay with k, with the digits 1 to 4 used as in -3051 to -3054.
    summary_3261,
    // Too high in psf; written "8,000" here and "8000" in the rows for the other stiff clays.
    summary_3262,
    // Too low in kPa, with 23.94 as in the other sets.
    summary_3263,
    // Too high in kPa, the last of the set for the clay with k.
    summary_3264,
    // Sums up both wordings of the imbalance, the US one and the general one, which share this
    // code.
    summary_5501,
    // One failed step leaves the later ones uncomputed too, so the matrix ends there;
    // stiffness_point_unsolved gives the step.
    summary_5502,
    // Shared by three tables: stiffness points, pushover steps and buckling loads. The run goes on
    // with as many as fit.
    summary_5503,
    // input reader
    ignored_values,
    // {cause} brings the guess at what the line was, as a sentence of its own after the statement.
    option_line_skipped,
    // A gap from 10 to 12 ft is closed upwards: the lower layer is taken to begin at 10.
    soil_layer_gap,
    // An overlap is settled at the same depth as a gap, the bottom of the layer above, so that
    // layer keeps its thickness.
    soil_layer_overlap,
    // input reader (loads, LRFD, options, controls)
    kmatrix_points_beyond_table,
    // Gives the count asked for and the capacity, as the steps beyond it are not run.
    pushover_steps_beyond_table,
    // The third of the three rows that share -5503; the word "buckling" tells them apart.
    buckling_steps_beyond_table,
    // input checks
    ratio_out_of_proportion,
    // Names the units line that would suit, and asks before it advises, since the values may be
    // right. The counts show how many of the outliers fit.
    values_fit_other_units,
    // soil p-y curves
    reese_sand_friction_angle,
    // The two numbers of increments lie on either side of the present one, for example 98 and 102
    // for 100, so that the nodes move off the boundary.
    node_on_layer_boundary,
    // The three {+} lines are filled in order: the lengths with their nodes, the advice on
    // increments, then the input lines.
    study_nodes_on_layer_boundaries,
};

// One row of the table. The views point at string literals, so a row owns nothing and can be built
// at compile time.
struct Message_Row {
    // Repeats the row's own position, so that the check below can compare the two.
    Msg id;
    std::string_view key;  // the row's name outside the engine: "small_pivot"
    // Says how the number is to be read: the same figure can belong to an input error and to a
    // runtime error.
    Message_Kind kind;
    int number;              // the error's number, the warning's code (negative); 0 for a note
    std::string_view title;  // the heading as the files print it; empty for a note
    // Lines and fields in one string; a newline at its end stands for an empty last line and not
    // for a mere line end.
    std::string_view text;
    std::array<std::string_view, 2> causes{};  // keys of the cause-line table; empty ones unused
};

// Shared by the many warnings with this heading, so that a match by title finds the same words in
// each of them.
inline constexpr std::string_view kInputDataErrorTitle = "**** Warning - Possible Input Data Error ****";

// clang-format off
inline constexpr Message_Row kMessageRows[] = {
    {Msg::likely_cause, "likely_cause", Message_Kind::Note, 0, "",
     "Likely cause ({kind}):"},
    {Msg::input_line, "input_line", Message_Kind::Note, 0, "",
     "Line {#line} of the input data file:"},
    {Msg::input_line_blank, "input_line_blank", Message_Kind::Note, 0, "",
     "Line {#line} of the input data file is blank."},
    {Msg::input_line_unread, "input_line_unread", Message_Kind::Note, 0, "",
     "Line {#line} of the input data file."},
    {Msg::input_ends, "input_ends", Message_Kind::Note, 0, "",
     "The input data file ends after line {#line}."},
    {Msg::blank_line_passed, "blank_line_passed", Message_Kind::Note, 0, "",
     "Line {#line} of this section is blank and was passed over: if a value is missing there, the values after it "
     "were read one line early."},
    {Msg::first_raised, "first_raised", Message_Kind::Note, 0, "",
     "First raised{place}."},
    {Msg::first_raised_on_line, "first_raised_on_line", Message_Kind::Note, 0, "",
     "First raised{place}, line {#line} of the input data file."},
    {Msg::first_raised_at_line, "first_raised_at_line", Message_Kind::Note, 0, "",
     "First raised at line {#line} of the input data file."},
    // The same as reports of earlier versions wrote it, which the readers still read.
    {Msg::first_raised_on_line_earlier, "first_raised_on_line_earlier", Message_Kind::Note, 0, "",
     "First raised{place}, on line {#line} of the input data file."},
    {Msg::place_case, "place_case", Message_Kind::Note, 0, "",
     " in load case {#case}"},
    {Msg::place_combination, "place_combination", Message_Kind::Note, 0, "",
     " in load combination {#case}"},
    {Msg::place_section, "place_section", Message_Kind::Note, 0, "",
     " in pile section {#section}"},
    {Msg::place_layer, "place_layer", Message_Kind::Note, 0, "",
     " in soil layer {#layer}"},
    {Msg::place_node, "place_node", Message_Kind::Note, 0, "",
     " at node {#node}"},
    {Msg::place_node_depth, "place_node_depth", Message_Kind::Note, 0, "",
     " (depth {depth})"},
    {Msg::place_depth, "place_depth", Message_Kind::Note, 0, "",
     " at depth {depth}"},
    {Msg::warning_count, "warning_count", Message_Kind::Note, 0, "",
     "The following warning was reported {#count} times"},
    {Msg::no_messages, "no_messages", Message_Kind::Note, 0, "",
     "\n"
     "\n"
     "No error or warning messages were generated by this analysis.\n"},
    {Msg::input_error_end, "input_error_end", Message_Kind::Note, 0, "",
     "\n"
     "\n"
     "Korva ended prematurely due to input error number {code}"},
    {Msg::implausible_value_hint, "implausible_value_hint", Message_Kind::Note, 0, "",
     "\n"
     "An input value outside its typical range was warned of on line {#line} of the input data file;\n"
     "a slip of unit or typing there is the likeliest cause of this error.",
     {"units_line"}},
    {Msg::other_units_cause, "other_units_cause", Message_Kind::Note, 0, "",
     "{@units} most input values outside their typical range fit the other unit system; the units line is the "
     "likeliest cause of this error.",
     {"units_line"}},
    {Msg::other_units_slip, "other_units_slip", Message_Kind::Note, 0, "",
     "          {@units} most input values outside their typical range fit the\n"
     "          other unit system; the units line, line {#line} of the input data file, is the likeliest slip.",
     {"units_line"}},

    // analyses and run
    {Msg::node_deflection_not_a_number, "node_deflection_not_a_number", Message_Kind::Note, 0, "",
     "Iteration {#iteration}, computed deflection Y is not-a-number at node {#node}"},
    {Msg::node_modulus_not_a_number, "node_modulus_not_a_number", Message_Kind::Note, 0, "",
     "Iteration {#iteration}, computed soil modulus Es is not-a-number at node {#node}"},
    {Msg::node_stiffness_not_a_number, "node_stiffness_not_a_number", Message_Kind::Note, 0, "",
     "Iteration {#iteration}, computed EI is not-a-number at node {#node}"},
    // How a run ended, closing both files.
    {Msg::ended_by_input_error, "ended_by_input_error", Message_Kind::Note, 0, "",
     "\n"
     "The analysis ended due to input error No. {#number}.\n"
     ""},
    {Msg::ended_by_runtime_error, "ended_by_runtime_error", Message_Kind::Note, 0, "",
     "\n"
     "The analysis ended due to runtime error No. {#number}.\n"
     ""},
    {Msg::ended_with_warnings, "ended_with_warnings", Message_Kind::Note, 0, "",
     "\n"
     "\n"
     "The analysis ended with one or more warning messages. See the output report file for more details.\n"
     "\n"
     ""},
    {Msg::ended_with_unsolved_cases, "ended_with_unsolved_cases", Message_Kind::Note, 0, "",
     "\n"
     "The analysis ended with one or more load cases with no solution. \n"
     ""},
    {Msg::ended_normally, "ended_normally", Message_Kind::Note, 0, "",
     "\n"
     "The analysis ended normally. \n"
     ""},
    {Msg::ended_by_fault, "ended_by_fault", Message_Kind::Note, 0, "",
     "\n"
     "The analysis ended due to an internal fault: {what}."},

    // input reader: the Solution lines of an unreadable line, and where the
    // reader lost step with the records
    {Msg::solution_file_ended_before, "solution_file_ended_before", Message_Kind::Note, 0, "",
     "Solution: The file ended where {expected} should follow: complete the file and end it with the line \"END\"."},
    {Msg::solution_line_must_hold, "solution_line_must_hold", Message_Kind::Note, 0, "",
     "Solution: This line must hold {expected}."},
    {Msg::solution_complete_file, "solution_complete_file", Message_Kind::Note, 0, "",
     "Solution: Complete the last section of the input data file and end the file with the line \"END\"."},
    {Msg::solution_correct_values, "solution_correct_values", Message_Kind::Note, 0, "",
     "Solution: Correct the values on this line of the input data file. If they are as meant, a line above it is "
     "missing: the reader took this line in its place."},
    {Msg::count_words, "count_words", Message_Kind::Note, 0, "",
     "the count on line {#line} says {#count} {what}"},
    {Msg::lost_step_at_line, "lost_step_at_line", Message_Kind::Note, 0, "",
     "the reader lost step with the records here: line {#line} holds {#held} values where {#read} {is_are} "
     "read{counted}. A line left out, added or repeated above it (or a code that decides what it holds) shifts every "
     "line after it, up to line {#failed}."},
    {Msg::lost_step_after_count, "lost_step_after_count", Message_Kind::Note, 0, "",
     "{counted}, read from the lines after it: one of them left out, added or repeated (or the count itself) shifts "
     "every line after it, up to line {#failed}, where the reader failed."},
    {Msg::solution_option_ascii, "solution_option_ascii", Message_Kind::Note, 0, "",
     "Solution: Write option lines with ASCII characters only, blanks as ordinary spaces."},
    {Msg::solution_option_ascii_as, "solution_option_ascii_as", Message_Kind::Note, 0, "",
     "Solution: Write the option as \"{option}\", with ASCII characters only, blanks as ordinary spaces."},
    {Msg::interaction_code_unrecognized, "interaction_code_unrecognized", Message_Kind::Note, 0, "",
     "INPUT ERROR - Unrecognized command for interaction code option"},
    {Msg::solution_interaction_code, "solution_interaction_code", Message_Kind::Note, 0, "",
     "Solution: The line after \"ComputeInteraction YES\" must hold {value_line}, written exactly."},
    {Msg::skipped_option_note, "skipped_option_note", Message_Kind::Note, 0, "",
     "A note, or an option of another program? Delete the line if it is neither."},
    {Msg::skipped_option_value_of_none, "skipped_option_value_of_none", Message_Kind::Note, 0, "",
     "A value line where the option before it, \"{option}\", takes none? (The number of cycles follows \"Loading "
     "CYCLIC\" only.)"},
    {Msg::skipped_option_value_extra, "skipped_option_value_extra", Message_Kind::Note, 0, "",
     "A value line of an option that is not there, or one value line too many?"},
    {Msg::kmatrix_method_0_fixed_head, "kmatrix_method_0_fixed_head", Message_Kind::Note, 0, "",
     "Stiffness matrix method 0 takes the head shear and moment of load case 1, but load case 1 gives {condition} (a "
     "fixed head): the moment series would be a token moment of no meaning."},
    {Msg::kmatrix_method_0_head, "kmatrix_method_0_head", Message_Kind::Note, 0, "",
     "Stiffness matrix method 0 takes the head shear and moment of load case 1, but load case 1 gives {condition}: "
     "its values are no shear and moment."},
    {Msg::kmatrix_method_1_fixed_head, "kmatrix_method_1_fixed_head", Message_Kind::Note, 0, "",
     "Stiffness matrix method 1 takes the head rotation computed for load case 1, but load case 1 holds the head "
     "fixed (a slope of zero): the rotation series would be rounding noise."},
    {Msg::concrete_tensile_option_unrecognized, "concrete_tensile_option_unrecognized", Message_Kind::Note, 0, "",
     "\n"
     "INPUT ERROR - Unrecognized command for concrete tensile strength option"},
    {Msg::concrete_curve_option_unrecognized, "concrete_curve_option_unrecognized", Message_Kind::Note, 0, "",
     "\n"
     "INPUT ERROR - Unrecognized input for concrete stress-strain option"},
    {Msg::concrete_curve_sequence, "concrete_curve_sequence", Message_Kind::Note, 0, "",
     "\n"
     "INPUT ERROR - Sequence error encountered when reading concrete stress-strain curve\n"
     "\n"
     "Expecting line no. {#expected} but line no. {#found} was read\n"
     "\n"
     ""},
    {Msg::solution_write_exactly, "solution_write_exactly", Message_Kind::Note, 0, "",
     "Solution: Write the line exactly as {accepted}, letter case as shown."},
    {Msg::solution_write_exactly_case, "solution_write_exactly_case", Message_Kind::Note, 0, "",
     "Solution: Write the line exactly as {accepted}: it reads \"{meant}\" in other letter case."},
    // convergence advice: after runtime error 10, on the report alone
    {Msg::convergence_advice, "convergence_advice", Message_Kind::Note, 0, "",
     "-----------------------------------------------------------------------------\n"
     "         Analysis of Convergence Performance and Recommendations for         \n"
     "         Modification of Iterations Limit and Convergence Tolerance          \n"
     "-----------------------------------------------------------------------------\n"
     "\n"
     "The following recommendations are made on the basis of an analysis of \n"
     "convergence performance for the last analysis. \n"
     ""},
    {Msg::convergence_estimate_unknown, "convergence_estimate_unknown", Message_Kind::Note, 0, "",
     "The estimated number of iterations needed to obtain a solution cannot be computed.\n"
     "for the current convergence limit values.\n"
     ""},
    {Msg::convergence_estimate, "convergence_estimate", Message_Kind::Note, 0, "",
     "The estimated number of iterations needed to obtain a solution for the current convergence \n"
     "tolerance value is {#iterations} iterations.\n"
     ""},
    {Msg::convergence_more_iterations, "convergence_more_iterations", Message_Kind::Note, 0, "",
     "A solution may be possible by increasing the maximum number of iterations to above this value."},
    {Msg::convergence_tolerance_only_us, "convergence_tolerance_only_us", Message_Kind::Note, 0, "",
     "The estimated number of iterations required to obtain a solution is greater than 1000, so a \n"
     "solution can only be obtained if the convergence tolerance is increased in value.\n"
     ""},
    {Msg::convergence_tolerance_only_si, "convergence_tolerance_only_si", Message_Kind::Note, 0, "",
     "The estimated number of iterations required to obtain a solution is greater than 1,000, so a \n"
     "solution can only be obtained if the convergence tolerance is increased in value.\n"
     ""},
    {Msg::convergence_tolerance_below_limit, "convergence_tolerance_below_limit", Message_Kind::Note, 0, "",
     "The current value for convergence tolerance is less than the recommended upper limit of "},
    {Msg::convergence_tolerance_raise_us, "convergence_tolerance_raise_us", Message_Kind::Note, 0, "",
     "0.0001 inches, so a solution is possible if the convergence tolerance is raised to a value \n"
     "greater than {#change} {unit}.\n"
     ""},
    {Msg::convergence_tolerance_raise_si, "convergence_tolerance_raise_si", Message_Kind::Note, 0, "",
     "0.00000254 meters, so a solution is possible if the convergence tolerance is raised to a value \n"
     "greater than {#change} {unit}.\n"
     ""},
    {Msg::convergence_tolerance_ceiling_us, "convergence_tolerance_ceiling_us", Message_Kind::Note, 0, "",
     "It is recommended that the convergence tolerance not be raised above 0.0001 inches.\n"
     ""},
    {Msg::convergence_tolerance_ceiling_si, "convergence_tolerance_ceiling_si", Message_Kind::Note, 0, "",
     "It is recommended that the convergence tolerance not be raised above 0.00000254 meters.\n"
     ""},
    {Msg::convergence_tolerance_ceiling_si_estimate_failed, "convergence_tolerance_ceiling_si_estimate_failed",
     Message_Kind::Note, 0, "",
     "It is recommended that the convergence tolerance not be raised above 2.54E-6 meters.\n"
     ""},
    {Msg::convergence_not_likely, "convergence_not_likely", Message_Kind::Note, 0, "",
     "The analysis of convergence performance found that it is not likely that a \n"
     "solution can be obtained by changing the solution criteria for this problem. \n"
     "However, the maximum number of iterations is less than 1000, so a solution \n"
     "may be obtained by raising the maximum number of iterations to 1000.\n"
     ""},
    {Msg::convergence_not_possible, "convergence_not_possible", Message_Kind::Note, 0, "",
     "The analysis of convergence performance found that it is not possible to obtain a \n"
     "solution by changing the solution criteria for this problem. This indicates that  \n"
     "the pile is loaded above its structural and/or geotechnical capacity."},
    // input reader (loads, LRFD, options, controls)
    {Msg::option_not_as_written, "option_not_as_written", Message_Kind::Note, 0, "",
     "Problem:  This line is not an option as written: option lines must be written exactly, letter case and blanks "
     "included."},
    {Msg::option_stands_alone, "option_stands_alone", Message_Kind::Note, 0, "",
     "Problem:  The option \"{option}\" stands alone on its line; its value goes on the line after it."},
    {Msg::option_value_word_missing, "option_value_word_missing", Message_Kind::Note, 0, "",
     "Problem:  The option \"{option}\" needs its value word on the same line."},
    {Msg::option_text_after_value_word, "option_text_after_value_word", Message_Kind::Note, 0, "",
     "Problem:  Nothing may follow the value word of the option \"{option}\" on its line."},
    {Msg::option_value_word_unknown, "option_value_word_unknown", Message_Kind::Note, 0, "",
     "Problem:  The option \"{option}\" does not take the value word \"{word}\"."},
    {Msg::solution_write_option_as, "solution_write_option_as", Message_Kind::Note, 0, "",
     "Solution: Write the option as {accepted}, exactly as written here."},
    {Msg::solution_write_option_as_value_line, "solution_write_option_as_value_line", Message_Kind::Note, 0, "",
     "Solution: Write the option as {accepted}, exactly as written here. The line after it holds {value_line}."},
    {Msg::solution_section_keyword, "solution_section_keyword", Message_Kind::Note, 0, "",
     "Solution: A line between sections must be a section keyword, written exactly as one of:"},
    {Msg::keyword_written_otherwise, "keyword_written_otherwise", Message_Kind::Note, 0, "",
     "          This line is the keyword \"{keyword}\" written otherwise."},
    {Msg::first_section_after_signature, "first_section_after_signature", Message_Kind::Note, 0, "",
     "          The line after the signature line opens the first section."},
    {Msg::title_lines_hint, "title_lines_hint", Message_Kind::Note, 0, "",
     "The five lines after TITLE (line {#line}) are the title, whatever they hold, and the line after them must be a "
     "keyword."},
    {Msg::title_lines_hint_keyword, "title_lines_hint_keyword", Message_Kind::Note, 0, "",
     "The five lines after TITLE (line {#line}) are the title, whatever they hold, and the line after them must be a "
     "keyword. Title line {#number} is the keyword \"{keyword}\": a title of fewer than five lines takes the lines "
     "that follow it. Give five title lines, blank ones where there is nothing to say."},
    {Msg::section_holds_more_lines, "section_holds_more_lines", Message_Kind::Note, 0, "",
     "If the line belongs to the section {section} (line {#line}), that section holds more lines than it reads: check "
     "its counts and the options that its reading depends on."},
    {Msg::solution_keyword_ascii, "solution_keyword_ascii", Message_Kind::Note, 0, "",
     "Solution: Write the section keywords with ASCII characters only, blanks as ordinary spaces."},
    {Msg::solution_section_option_ascii, "solution_section_option_ascii", Message_Kind::Note, 0, "",
     "Solution: Write the option lines of the sections with ASCII characters only, blanks as ordinary spaces."},
    {Msg::option_decides_section_data, "option_decides_section_data", Message_Kind::Note, 0, "",
     "{option} decides what {section} reads ({reads}): data for the other value begin on line {#line}?"},
    {Msg::count_read_further_one, "count_read_further_one", Message_Kind::Note, 0, "",
     "the number of {what} is {#count} and {#count} {was} read; a further one seems to begin on line {#line}."},
    {Msg::distributed_load_for_each_case, "distributed_load_for_each_case", Message_Kind::Note, 0, "",
     "UseDistributedLoading ALL reads a distributed load for each of the {#count} load cases; the load of case {#case} "
     "was to begin on the line named first. One load for every case is UseDistributedLoading ONE."},
    {Msg::lrfd_name_line_left_out, "lrfd_name_line_left_out", Message_Kind::Note, 0, "",
     "the name of LRFD load combination {#combination} was expected on this line, which holds numbers only (the load "
     "factors and resistance factors of combination {#next}?): the name line left out?"},
    {Msg::buckling_line_left_out, "buckling_line_left_out", Message_Kind::Note, 0, "",
     "the buckling data are the seven lines from here (head condition, number of axial loads, shear, moment, slope, "
     "rotational stiffness, largest axial load); line {#line} holds no number where {expected} was expected: one of "
     "the lines from here to line {#last} left out?"},
    {Msg::head_values_1, "head_values_1", Message_Kind::Note, 0, "",
     "a shear and a moment"},
    {Msg::head_values_2, "head_values_2", Message_Kind::Note, 0, "",
     "a shear and a slope"},
    {Msg::head_values_3, "head_values_3", Message_Kind::Note, 0, "",
     "a shear and a rotational stiffness"},
    {Msg::head_values_4, "head_values_4", Message_Kind::Note, 0, "",
     "a deflection and a moment"},
    {Msg::head_values_5, "head_values_5", Message_Kind::Note, 0, "",
     "a deflection and a slope"},
    {Msg::head_values_unknown, "head_values_unknown", Message_Kind::Note, 0, "",
     "no known head condition"},
    {Msg::property_line_left_out, "property_line_left_out", Message_Kind::Note, 0, "",
     "this line is the only property line of soil layer {#layer}: the one at its top (before this line) or at its "
     "bottom (after it) seems left out, as line {#line}, read as its bottom property line, {found}. Each property line "
     "of soil layer {#layer} holds {values}."},
    {Msg::line_of_next_layer, "line_of_next_layer", Message_Kind::Note, 0, "",
     "has the shape of the line of soil layer {#next} (criterion code {#code}, its top at the bottom of soil layer "
     "{#layer})"},
    {Msg::line_is_section_keyword, "line_is_section_keyword", Message_Kind::Note, 0, "",
     "is the section keyword \"{keyword}\""},
    {Msg::curve_count_lost_step, "curve_count_lost_step", Message_Kind::Note, 0, "",
     "the reader lost step with the records here: the curve at the {end} of soil layer {#layer} counts {#count} points "
     "on this line, read from the lines after it: a point line left out, added or repeated there shifts every line "
     "after it."},
    {Msg::user_curve_under_other_code, "user_curve_under_other_code", Message_Kind::Note, 0, "",
     "layer {#layer} is coded {#code}, whose two property lines took line {#line} (\"{text}\", a unit weight and a "
     "count of points?) and the line after it: the head and first point of a user p-y curve, code 17 meant?"},
    {Msg::rebar_layout_line_left_out, "rebar_layout_line_left_out", Message_Kind::Note, 0, "",
     "the bar layout line ({layouts}) was expected after this line, on line {#line}, which holds a number (the yield "
     "stress of the bars?): the layout line left out?"},
    {Msg::core_kind_unknown, "core_kind_unknown", Message_Kind::Note, 0, "",
     "the core kind line is none of {kinds}: it was read as a pipe core (outside diameter, wall thickness, yield "
     "stress, modulus, then the filled line), and the lines after it one record off; a kind misspelt?"},
    // what the reader reads, on the runtime-message file as it goes
    {Msg::reading_input, "reading_input", Message_Kind::Note, 0, "",
     "Input of data begun"},
    {Msg::reading_title, "reading_title", Message_Kind::Note, 0, "",
     "Reading title data"},
    {Msg::reading_options, "reading_options", Message_Kind::Note, 0, "",
     "Reading analysis options"},
    {Msg::reading_section, "reading_section", Message_Kind::Note, 0, "",
     "Reading section properties for Section {#section}"},
    {Msg::reading_elastic_section, "reading_elastic_section", Message_Kind::Note, 0, "",
     "Reading elastic section properties for Section {#section}"},
    {Msg::reading_elastic_plastic_section, "reading_elastic_plastic_section", Message_Kind::Note, 0, "",
     "Reading elastic-plastic section properties for Section {#section}"},
    {Msg::reading_concrete, "reading_concrete", Message_Kind::Note, 0, "",
     "Reading concrete property data for Section {#section}"},
    {Msg::reading_rebar, "reading_rebar", Message_Kind::Note, 0, "",
     "Reading rebar property data for Section {#section}"},
    {Msg::reading_confined, "reading_confined", Message_Kind::Note, 0, "",
     "Reading confined property data for Section {#section}"},
    {Msg::reading_core, "reading_core", Message_Kind::Note, 0, "",
     "Reading core property data for Section {#section}"},
    {Msg::reading_strands, "reading_strands", Message_Kind::Note, 0, "",
     "Reading prestressing strand data for Section {#section}"},
    {Msg::reading_axial_thrusts, "reading_axial_thrusts", Message_Kind::Note, 0, "",
     "Reading axial thrust force data for EI-only computations"},
    {Msg::reading_soil_layers, "reading_soil_layers", Message_Kind::Note, 0, "",
     "Reading soil layering data"},
    {Msg::reading_tip_shear, "reading_tip_shear", Message_Kind::Note, 0, "",
     "Reading tip shear data"},
    {Msg::reading_batter_and_slope, "reading_batter_and_slope", Message_Kind::Note, 0, "",
     "Reading pile batter and ground slope angles"},
    {Msg::reading_py_multipliers, "reading_py_multipliers", Message_Kind::Note, 0, "",
     "Reading p-y multiplier data"},
    {Msg::reading_printed_py_depths, "reading_printed_py_depths", Message_Kind::Note, 0, "",
     "Reading p-y output depths and optional y-values data"},
    {Msg::reading_loading, "reading_loading", Message_Kind::Note, 0, "",
     "Reading pile head loading data"},
    {Msg::reading_soil_movements, "reading_soil_movements", Message_Kind::Note, 0, "",
     "Reading soil movement data"},
    {Msg::reading_soil_movement_profiles, "reading_soil_movement_profiles", Message_Kind::Note, 0, "",
     "Reading multiple soil movement profile data"},
    {Msg::reading_lrfd_loads, "reading_lrfd_loads", Message_Kind::Note, 0, "",
     "Reading LRFD unfactored load data"},
    {Msg::reading_lrfd_factors, "reading_lrfd_factors", Message_Kind::Note, 0, "",
     "Reading LRFD load and resistance factor data "},
    // input checks: a value against its typical range or against the
    // magnitude its neighbours imply, and where the reader lost step
    {Msg::check_value_and_unit, "check_value_and_unit", Message_Kind::Note, 0, "",
     "Check the value and its unit."},
    {Msg::ratio_outside_practice, "ratio_outside_practice", Message_Kind::Note, 0, "",
     "{quantity} is {#ratio} times {reference}, outside the range of practice, {#low} to {#high}: {meaning}."},
    // A ratio whose side of the range means nothing more than the value does.
    {Msg::ratio_outside_practice_plain, "ratio_outside_practice_plain", Message_Kind::Note, 0, "",
     "{quantity} is {#ratio} times {reference}, outside the range of practice, {#low} to {#high}."},
    {Msg::ratio_swapped, "ratio_swapped", Message_Kind::Note, 0, "",
     "{@quantity} {swapped}"},
    {Msg::ratio_unit_slip, "ratio_unit_slip", Message_Kind::Note, 0, "",
     "{@units} {slip}"},
    {Msg::ratio_at_section, "ratio_at_section", Message_Kind::Note, 0, "",
     "Pile section {#section}"},
    {Msg::ratio_at_load_case, "ratio_at_load_case", Message_Kind::Note, 0, "",
     "Load case {#case}"},
    {Msg::ratio_at_user_curve, "ratio_at_user_curve", Message_Kind::Note, 0, "",
     "Soil layer {#layer}, the user p-y curve at its {end} ({#depth} {unit})"},
    {Msg::thrust_of_load_case, "thrust_of_load_case", Message_Kind::Note, 0, "",
     "The axial thrust of load case {#case}"},
    {Msg::thrust_of_lrfd_combination, "thrust_of_lrfd_combination", Message_Kind::Note, 0, "",
     "The factored axial thrust of LRFD combination {#combination} (most of it from load group {#group})"},
    {Msg::thrust_of_pushover, "thrust_of_pushover", Message_Kind::Note, 0, "",
     "The axial thrust of the pushover analysis"},
    {Msg::thrust_of_buckling_study, "thrust_of_buckling_study", Message_Kind::Note, 0, "",
     "The largest thrust of the buckling study"},
    {Msg::thrust_beyond_squash_problem, "thrust_beyond_squash_problem", Message_Kind::Note, 0, "",
     "{what} of {#thrust} {unit} acts on pile section {#section}, whose squash load is {#squash} {unit}. "
     "{proportion}"},
    {Msg::thrust_beyond_squash_solution, "thrust_beyond_squash_solution", Message_Kind::Note, 0, "",
     "{cause} Correct the thrust on this line."},
    {Msg::squash_load_cause, "squash_load_cause", Message_Kind::Note, 0, "",
     "the pile section {#section} whose squash load is {#squash} {unit}."},
    {Msg::range_at_section, "range_at_section", Message_Kind::Note, 0, "",
     "pile section {#section}"},
    {Msg::range_at_layer, "range_at_layer", Message_Kind::Note, 0, "",
     "soil layer {#layer}, {part}"},

    // soil p-y curves: why a slope fails a sand layer where the ground itself
    // is steeper than the sand's friction angle, and the likely causes the
    // errors of the curves name
    {Msg::sand_ground_steeper_than_friction, "sand_ground_steeper_than_friction", Message_Kind::Note, 0, "",
     "In this case, for layer {#layer} the ground slope angle is {#slope} degrees \n"
     "and is greater than the friction angle of {#phi} degrees. \n"
     "\n"
     "The friction angle of this soil must be higher than the ground slope angle in order to run."},
    // Not the words of the other sand blocks: "the sand's" friction angle.
    {Msg::reese_sand_ground_steeper_than_friction, "reese_sand_ground_steeper_than_friction", Message_Kind::Note, 0,
     "",
     "In this case, the ground slope angle for layer {#layer} is {#slope} degrees \n"
     "and is greater than the sand's friction angle of {#phi} degrees. \n"
     "\n"
     "The friction angle of this sand must be higher than the ground slope angle."},
    {Msg::default_epsilon50_strain_cause, "default_epsilon50_strain_cause", Message_Kind::Note, 0, "",
     "the strain at 50 % of strength of soil layer {#layer} ({criterion}) is 0 on this line, so the run was to "
     "default it from the cohesion, which it cannot in generic units. Give the strain here, or name the units in "
     "OPTIONS (\"Units USCS\" or \"Units SI\").",
     {"default_epsilon50_layer"}},
    {Msg::default_epsilon50_layer_cause, "default_epsilon50_layer_cause", Message_Kind::Note, 0, "",
     "soil layer {#layer} has the criterion {criterion}.",
     {"default_epsilon50_layer"}},
    {Msg::default_k_modulus_cause, "default_k_modulus_cause", Message_Kind::Note, 0, "",
     "the modulus k of soil layer {#layer} ({criterion}) is 0 on this line, so the run was to default it from the "
     "friction angle, which it cannot in generic units. Give k here, or name the units in OPTIONS (\"Units USCS\" or "
     "\"Units SI\").",
     {"default_k_layer"}},
    {Msg::default_k_layer_cause, "default_k_layer_cause", Message_Kind::Note, 0, "",
     "soil layer {#layer} has the criterion {criterion}.",
     {"default_k_layer"}},
    {Msg::cemented_silt_batter_cause, "cemented_silt_batter_cause", Message_Kind::Note, 0, "",
     "the pile batter on this line makes an effective slope of {#angle} degrees, steeper than the friction angle of "
     "{#phi} degrees of the cemented silt of soil layer {#layer}. Check the angle (degrees) and its sign.",
     {"cemented_silt_slope"}},
    {Msg::cemented_silt_ground_slope_cause, "cemented_silt_ground_slope_cause", Message_Kind::Note, 0, "",
     "the ground slope on this line makes an effective slope of {#angle} degrees, steeper than the friction angle of "
     "{#phi} degrees of the cemented silt of soil layer {#layer}. Check the angle (degrees) and its sign.",
     {"cemented_silt_slope"}},
    {Msg::cemented_silt_friction_angle_cause, "cemented_silt_friction_angle_cause", Message_Kind::Note, 0, "",
     "the friction angle of soil layer {#layer} ({criterion}) on this line gives {#phi} degrees at {depth}, less "
     "than the effective slope: a friction angle typed amiss, or a layer meant as clay.",
     {"cemented_silt_slope"}},
    // The problem lines of Input Data Errors 4 and 15, in the units the run
    // gives the depth in.
    {Msg::station_depth_feet, "station_depth_feet", Message_Kind::Note, 0, "",
     "report|Problem:  The value for a pile station depth is {#depth} feet.\n"
     "runtime|Problem:  The value for a pile station depth is {#depth} feet"},
    {Msg::station_depth_meters, "station_depth_meters", Message_Kind::Note, 0, "",
     "report|Problem:  The value for a pile station depth is {#depth} meters.\n"
     "runtime|Problem:  The value for a pile station depth is {#depth} meters"},
    {Msg::nodal_depth_feet, "nodal_depth_feet", Message_Kind::Note, 0, "",
     "report|Problem:  The value for a pile nodal depth is {#depth} ft\n"
     "runtime|Problem:  The value for a pile nodal depth is {#depth} feet."},
    {Msg::nodal_depth_meters, "nodal_depth_meters", Message_Kind::Note, 0, "",
     "report|Problem:  The value for a pile nodal depth is {#depth} m \n"
     "runtime|Problem:  The value for a pile nodal depth is {#depth} meters. "},
    {Msg::weak_rock_thickness_cause, "weak_rock_thickness_cause", Message_Kind::Note, 0, "",
     "soil layer {#layer} ({criterion}) has its top and its bottom both at {depth} on this line, a layer of no "
     "thickness, over which the initial modulus of the rock cannot be interpolated. Give the depth of its bottom.",
     {"weak_rock_thickness"}},
    {Msg::interface_cohesionless_cause, "interface_cohesionless_cause", Message_Kind::Note, 0, "",
     "the cohesion of the cemented silt of soil layer {#layer} is 0 on this line, at the interface at {depth}, so the "
     "layer counts as cohesionless there, and a cohesionless soil against {class} (soil layer {#other}) has no rule "
     "for the strength. Give the cemented silt its cohesion at this depth.",
     {"interface_strength"}},
    {Msg::interface_without_rule_cause, "interface_without_rule_cause", Message_Kind::Note, 0, "",
     "soil layer {#upper} ({upper_criterion}, {upper_class}) lies above soil layer {#lower} ({lower_criterion}, "
     "{lower_class}) at {depth}, and the strength at an interface of these two kinds of soil has no rule: check the "
     "criterion codes of the two layers.",
     {"interface_strength"}},
    {Msg::interface_lower_layer_cause, "interface_lower_layer_cause", Message_Kind::Note, 0, "",
     "soil layer {#layer} ({criterion}) is the layer below that interface.",
     {"interface_strength"}},
    // The pieces of the warnings of a node on a marked boundary between soil
    // layers: what moving the node into the upper layer changed, a length of
    // a pile-length study that puts a node there, and the numbers of
    // increments that keep the nodes off the boundaries.
    {Msg::boundary_node_unsolved, "boundary_node_unsolved", Message_Kind::Note, 0, "",
     "the problem has no converged solution."},
    {Msg::boundary_node_changes, "boundary_node_changes", Message_Kind::Note, 0, "",
     "the pile-head deflection changes by {deflection} and the largest bending moment by {moment}."},
    {Msg::study_boundary_node, "study_boundary_node", Message_Kind::Note, 0, "",
     "  {length}: node {#node} on the boundary between soil layers {#upper} and {#lower} at {depth}, takes layer "
     "{#lower}\n"
     "    in layer {#upper} instead, {effect}"},
    {Msg::study_no_increments_off_boundaries, "study_no_increments_off_boundaries", Message_Kind::Note, 0, "",
     "No number of pile increments near {#increments} keeps the nodes of every length off these boundaries."},
    {Msg::study_increments_off_boundaries, "study_increments_off_boundaries", Message_Kind::Note, 0, "",
     "To move the nodes off the boundaries at every length of the study, give a number\n"
     "of pile increments that puts none on them (such as {numbers} for {#increments}) and compare the results."},
    {Msg::increments_either, "increments_either", Message_Kind::Note, 0, "",
     "{#first} or {#second}"},
    {Msg::layer_without_node_cause, "layer_without_node_cause", Message_Kind::Note, 0, "",
     "soil layer {#layer} ({criterion}) is {thickness} thick, thinner than the pile increment of {increment}, and "
     "lies between two nodes. Check its top and bottom depths on this line: a layer this thin is often a depth typed "
     "amiss.",
     {"layer_without_node"}},
    {Msg::increments_without_node_cause, "increments_without_node_cause", Message_Kind::Note, 0, "",
     "the {#increments} pile increments set the nodes {increment} apart; about {#needed} increments would put a node "
     "in soil layer {#layer} (at most 500), or join the layer to a layer next to it.",
     {"layer_without_node"}},
    {Msg::negative_modulus_place, "negative_modulus_place", Message_Kind::Note, 0, "",
     "node {#node} ({depth} below the pile head)"},
    {Msg::negative_multiplier_cause, "negative_multiplier_cause", Message_Kind::Note, 0, "",
     "the p-y modifiers on this line have a multiplier below zero; at {place}, the p-multiplier is {#pm} and the "
     "y-multiplier {#ym}. A multiplier below zero turns the soil's resistance into a pull: check its sign and its "
     "column.",
     {"negative_modulus"}},
    {Msg::negative_modulus_layer_cause, "negative_modulus_layer_cause", Message_Kind::Note, 0, "",
     "{place} lies in soil layer {#layer} ({criterion}), whose properties give the curve.",
     {"negative_modulus"}},
    // run progress and the soil routines' diagnostics, on the runtime-message
    // file; the soil lookups' dumps of an internal fault, on the report
    {Msg::reading_input_completed, "reading_input_completed", Message_Kind::Note, 0, "",
     "Reading of input data completed"},
    {Msg::ei_only_section_started, "ei_only_section_started", Message_Kind::Note, 0, "",
     "Start computing nonlinear bending stiffness of EI only section {#section}"},
    {Msg::ei_only_section_completed, "ei_only_section_completed", Message_Kind::Note, 0, "",
     "Completed computing nonlinear bending stiffness of EI only section {#section}"},
    {Msg::section_started, "section_started", Message_Kind::Note, 0, "",
     "Starting computation of nonlinear bending stiffness for section {#section}"},
    {Msg::section_completed, "section_completed", Message_Kind::Note, 0, "",
     "Completed computation of nonlinear bending stiffness for section {#section}"},
    {Msg::stiffness_matrix_started, "stiffness_matrix_started", Message_Kind::Note, 0, "",
     "Computing pile-head stiffness matrix components"},
    {Msg::stiffness_matrix_case_started, "stiffness_matrix_case_started", Message_Kind::Note, 0, "",
     "Computing pile response for pile-head stiffness matrix case {#case}"},
    {Msg::load_cases_completed, "load_cases_completed", Message_Kind::Note, 0, "",
     "Completed Analysis of All Pile Loading Cases"},
    {Msg::layering_corrections_started, "layering_corrections_started", Message_Kind::Note, 0, "",
     "Starting computations of layering depth corrections"},
    {Msg::layering_soft_clay_depth_wrong, "layering_soft_clay_depth_wrong", Message_Kind::Note, 0, "",
     "An incorrect depth was input to fn_Cu_at_Depth_X for soft clay in Compute_F1"},
    {Msg::layering_point_below_tip, "layering_point_below_tip", Message_Kind::Note, 0, "",
     "Xpnt falls below the pile tip for point {#point} at {depth}"},
    {Msg::layering_delta_x_wrong, "layering_delta_x_wrong", Message_Kind::Note, 0, "",
     "An error has occurred in the computation of F1 DeltaX in the layering computations"},
    {Msg::interface_not_found_dump, "interface_not_found_dump", Message_Kind::Note, 0, "",
     "\n"
     "\n"
     "Internal error in function C (undrained shear strength)\n"
     "The layer interface cannot be located\n"
     "Please contact Velmor for support\n"
     "\n"
     "Elevation             = {elevation}\n"
     "{+}\n"
     "Layer index above     = {#above}\n"
     "Layer index below     = {#below}\n"
     "DABS(X-XLayerBottom(KTOP))    = {above_gap}\n"
     "DABS(X-XLayerTop(KBOT))    = {below_gap}"},
    {Msg::interface_rule_missing_clay_dump, "interface_rule_missing_clay_dump", Message_Kind::Note, 0, "",
     "\n"
     "\n"
     " ***** Runtime Error No. 30 *****\n"
     "\n"
     "Error in fn_c, please report by email to {support}\n"
     "\n"
     "X depth value for f(c) = {inches} inches = {feet} ft\n"
     "Soil types: 1 = cohesive, 2 = cohesionless, 3 = rock, 4 = user input p-y curve)\n"
     "Soil type above        = {#above} = {above_criterion}\n"
     "Soil type below        = {#below} = {below_criterion}\n"
     "cohesionless           = 2\n"
     "cohesive               = 1\n"
     "JBOT index             = {#jbot} = index number of strength value below depth in question\n"
     "At tip condition       = {at_tip}, T = true, F = false\n"
     "i_SoilLayer_py_Type(JBOT/2)   = {#code_above}\n"
     "i_SoilLayer_py_Type(JBOT/2+1) = {#code_below}"},
    {Msg::interface_rule_missing_rock_dump, "interface_rule_missing_rock_dump", Message_Kind::Note, 0, "",
     "\n"
     "\n"
     " ***** Runtime Error No. 30 *****\n"
     "\n"
     " Error in fn_HB_qu_at_Depth_X, please report this error and your data file by email to {support}\n"
     "\n"
     " X value for f(qu) = {x}\n"
     " Soil types: 1 = cohesive, 2 = cohesionless, 3 = rock, 4= user input)\n"
     " Soil type above        = {#above} = {above_criterion}\n"
     " Soil type below        = {#below} = {below_criterion}\n"
     " cohesionless           = 2\n"
     " cohesive               = 1\n"
     " JBOT index             = {#jbot} = index number of strength value below depth in question\n"
     " At tip condition       = {at_tip}, T = true, F = false\n"
     " i_SoilLayer_py_Type(JBOT/2)          = {#code_above}\n"
     " i_SoilLayer_py_Type(JBOT/2+1)        = {#code_below}"},

    {Msg::unrecognized_line, "unrecognized_line", Message_Kind::Input_Error, 99, "***** Input Error No. 99 *****",
     "\n"
     "\n"
     "{title}\n"
     "\n"
     "The following line is unrecognized or is out-of-order\n"
     "\n"
     "{line}\n"
     "\n"
     "{+}\n"
     "\n"},
    {Msg::unacceptable_input, "unacceptable_input", Message_Kind::Input_Error, 99, "***** Input Error No. 99 *****",
     "\n"
     "\n"
     "{title}\n"
     "\n"
     "{problem}\n"
     "{solution}"},
    {Msg::count_beyond_capacity, "count_beyond_capacity", Message_Kind::Input_Error, 99,
     "***** Input Error No. 99 *****",
     "\n"
     "\n"
     "{title}\n"
     "\n"
     "Problem:  The number of {what} is {#count}, more than the maximum of {#capacity}.\n"
     "Solution: Reduce the number of {what} to {#capacity} or fewer."},
    {Msg::non_ascii_character, "non_ascii_character", Message_Kind::Input_Error, 99,
     "***** Input Error No. 99 *****",
     "\n"
     "\n"
     "{title}\n"
     "\n"
     "Problem:  The line shown below is {what} and holds the character {character} at column {#column}, outside "
     "ASCII: it would be taken for another line or value.\n"
     "{solution}"},
    {Msg::empty_input_file, "empty_input_file", Message_Kind::Input_Error, 25, "**** Input Data Error No. 25 ****",
     "runtime|\n"
     "\n"
     "{title}\n"
     "\n"
     "report|Length of input file is 0 bytes. No analysis can be performed.\n"
     "runtime|Size of the input data file is 0 bytes. No analysis could be performed.\n"
     "runtime|"},

    {Msg::depth_above_ground, "depth_above_ground", Message_Kind::Input_Error, 23,
     "**** Input Data Error No. 23 (This error is non-fatal) ****",
     "{title}\n"
     "\n"
     "p-y curves cannot be generated at depth number {#number}\n"
     "The specified depth for the generated p-y curve is {#depth} {unit}\n"
     "This depth is above the ground surface for this soil profile.\n"
     "\n"
     "The elevation of the ground surface is {#ground} {unit} below the top of the pile.\n"
     ""},
    {Msg::property_point_count, "property_point_count", Message_Kind::Input_Error, 17,
     "**** Input Data Error No. 17 ****",
     "\n"
     "\n"
     "{title}\n"
     "\n"
     "The number of points to define the pile properties is 2 to 40, not the input value of {#count}\n"
     ""},
    {Msg::property_point_count_one, "property_point_count_one", Message_Kind::Input_Error, 17,
     "**** Input Data Error No. 17 ****",
     "\n"
     "\n"
     "{title}\n"
     "\n"
     "The number of points to define the pile properties is 2 to 40, not the input value of {#count}\n"
     "\n"
     "The number of input values for pile diameter = 1 \n"
     "Please add the properties for the tip of the pile.\n"
     ""},
    {Msg::soil_profile_above_tip, "soil_profile_above_tip", Message_Kind::Input_Error, 18,
     "**** Input Data Error No. 18 ****",
     "{title}\n"
     "\n"
     "Problem: The depth at the bottom of the lowermost soil layer is {bottom}\n"
     "         This depth is higher than the tip of the pile at {length}.\n"
     "Solution: Increase the depth of the soil profile or shorten the pile length.\n"
     ""},
    {Msg::unit_weight_below_ground, "unit_weight_below_ground", Message_Kind::Input_Error, 19,
     "**** Input Data Error No. 19 ****",
     "{title}\n"
     "\n"
     "The depth of the first point of the data for effective unit\n"
     "is located at {first} below the top of the pile.\n"
     "The ground surface is located at {ground}.\n"
     "The first point for the effective unit weight should be located\n"
     "at the same elevation as the ground surface.\n"
     ""},
    {Msg::soil_profile_not_at_ground, "soil_profile_not_at_ground", Message_Kind::Input_Error, 20,
     "**** Input Data Error No. 20 ****",
     "{title}\n"
     "\n"
     "Problem:  The first depth of the soil profile is located at {first}\n"
     "          below the top of the pile.\n"
     "          The ground surface is elevation is located at {ground}.\n"
     "Solution: Correct the input data so that the first depth of the soil profile \n"
     "          data is be located at the same elevation as the ground surface.\n"
     ""},
    {Msg::modifier_above_ground, "modifier_above_ground", Message_Kind::Input_Error, 21,
     "**** Input Data Error No. 21 ****",
     "{title}\n"
     "\n"
     "Problem:  The depth for the first data for p-multipliers is \n"
     "          located at {first} below the top of the pile.\n"
     "          The ground surface is located at {ground}.\n"
     "Solution: Correct the input data so that the first depth for \n"
     "          the p-multiplier data is the same as the elevation as the \n"
     "          ground surface.\n"
     ""},
    {Msg::cyclic_count, "cyclic_count", Message_Kind::Input_Error, 22, "**** Input Data Error No. 22 ****",
     "{title}\n"
     "\n"
     "Loading was specified as cyclic, but the number of cycles of \n"
     "loading was specified as {count} (must range from 2 to 5000).\n"
     ""},
    {Msg::lrfd_group_out_of_order, "lrfd_group_out_of_order", Message_Kind::Input_Error, 97,
     "***** Input Data Error No. 97 *****",
     "\n"
     "\n"
     "{title}\n"
     "\n"
     "Input appears to be out-of-order for LRFD loading\n"
     "\n"
     "Input load number is {#given} and the expected load number is {#expected}\n"
     "\n"
     ""},
    {Msg::lrfd_point_count, "lrfd_point_count", Message_Kind::Input_Error, 95, "***** Input Data Error No. 95 *****",
     "\n"
     "\n"
     "{title}\n"
     "\n"
     "Number of distributed load points for LRFD load number {#group} is outside of the valid range of 0 or 2 to 100.\n"
     "\n"
     "The input number of distributed load points is {#count}\n"
     "\n"
     ""},
    {Msg::lrfd_point_out_of_order, "lrfd_point_out_of_order", Message_Kind::Input_Error, 96,
     "***** Input Data Error No. 96 *****",
     "\n"
     "\n"
     "{title}\n"
     "\n"
     "Input appears to be out-of-order for LRFD distributed load {#group}\n"
     "\n"
     "Input distributed load point is {#given} and the expected point number is {#expected}\n"
     "\n"
     ""},
    {Msg::lrfd_group_count, "lrfd_group_count", Message_Kind::Input_Error, 98, "***** Input Data Error No. 98 *****",
     "\n"
     "\n"
     "{title}\n"
     "\n"
     "Number of LRFD loads specified is {#count}\n"
     "This is outside of the valid range to 1 to 100\n"
     "\n"
     ""},
    {Msg::lrfd_combination_count, "lrfd_combination_count", Message_Kind::Input_Error, 94,
     "***** Input Data Error No. 94 *****",
     "\n"
     "\n"
     "{title}\n"
     "\n"
     "Number of LRFD load combinations outside of the valid range of 1 to 100.\n"
     "\n"
     "Number of LRFD load combinations input is {#count}\n"
     "\n"
     ""},
    {Msg::lrfd_factors_all_zero, "lrfd_factors_all_zero", Message_Kind::Input_Error, 72,
     "***** Input Data Error No. 72 *****",
     "\n"
     "\n"
     "{title}\n"
     "\n"
     "All input load factors for LRFD analysis are zero.\n"
     "\n"
     "The number of the LRFD load combination in error is {#combination}\n"
     "\n"
     ""},
    {Msg::soil_movement_count, "soil_movement_count", Message_Kind::Input_Error, 53,
     "**** Input Data Error No. 53 ****",
     "{title}\n"
     "\n"
     "Number of lines specified for soil movement data = {#count}\n"
     "The number of lines of soil movement data cannot be less than 2 or exceed 100.\n"
     ""},
    {Msg::too_few_increments, "too_few_increments", Message_Kind::Input_Error, 55, "**** Input Data Error No. 55 ****",
     "{title}\n"
     "\n"
     "Problem:  The number of pile increments is less than 40.\n"
     "\n"
     "Solution: Increase the number of pile increments to more than 40, preferably more than 100 increments."},
    {Msg::too_many_increments, "too_many_increments", Message_Kind::Input_Error, 56,
     "**** Input Data Error No. 56 ****",
     "{title}\n"
     "\n"
     "Problem:  The number of pile increments is more than 500.\n"
     "\n"
     "Solution: Limit the number of pile increments to 500 or less."},
    {Msg::iterations_limit_range, "iterations_limit_range", Message_Kind::Input_Error, 81,
     "***** Input Data Error No. 81 *****",
     "{title}\n"
     "\n"
     "Problem: Input value for iterations limit = {#limit} and is {bound}\n"
     "Solution:  Correct input value to be between 30 and 1000 iterations.\n"
     "\n"
     ""},
    {Msg::deflection_limit_not_positive, "deflection_limit_not_positive", Message_Kind::Input_Error, 75,
     "**** Input Data Error No. 75 ****",
     "\n"
     "{title}\n"
     "\n"
     "Problem:  Input value for limiting pile deflection cannot be less than or equal to zero.\n"
     "Solution: Enter a value greater than zero. The recommended value is 100 inches or 2.54 meters.\n"
     ""},
    {Msg::tip_shear_points, "tip_shear_points", Message_Kind::Input_Error, 50, "**** Input Data Error No. 50 ****",
     "{title}\n"
     "\n"
     "Problem:   The input data for shear resistance at the pile tip appears to be in \n"
     "           error at point {#point}.\n"
     "\n"
     "Solution:  Check that the first point is (0,0) and that the x-values sucessively \n"
     "           increase in deflection and magnitude."},
    {Msg::printed_depth_below_tip, "printed_depth_below_tip", Message_Kind::Input_Error, 30, "**** Input Data Error No. 30 ****",
     "{title}\n"
     "\n"
     "\n"
     "Problem:  Printing of a p-y curve was specified below the pile tip.\n"
     "\n"
     "\n"
     "Solution:  Specify printing depths only for depths above the pile tip.\n"
     "\n"
     "\n"
     "Input Point {#point} at {#depth} {unit} was not printed because it is below the pile tip, at {#tip} {unit}"},
    {Msg::printed_depth_above_ground, "printed_depth_above_ground", Message_Kind::Input_Error, 29, "**** Input Data Error No. 29 ****",
     "{title}\n"
     "\n"
     "report|Problem:  A depth above the ground surface was specified for the printing \n"
     "runtime|Problem:  A depth above the ground surface was specified for the printing\n"
     "report|          of a p-y curve.\n"
     "runtime|of a p-y curve.\n"
     "\n"
     "report|Solution: Specify a depth between the ground surface and pile tip.\n"
     "runtime|Solution:  Specify a depth between the ground surface and pile tip.\n"
     ""},
    {Msg::zero_pile_diameter, "zero_pile_diameter", Message_Kind::Input_Error, 27, "**** Input Data Error No. 27 ****",
     "\n"
     "{title}\n"
     "\n"
     "Problem:  Zero values for one of the following values were entered for \n"
     "          one or more values of pile diameter.\n"
     "\n"
     "Solution: NONE of these values may be zero. Correct the pile property \n"
     "          data in your input data.\n"
     ""},
    // analyses and run
    {Msg::cycle_count_out_of_range, "cycle_count_out_of_range", Message_Kind::Input_Error, 28,
     "**** Input Data Error No. 28 ****",
     "\n"
     "\n"
     "{title}\n"
     "\n"
     "Problem:  Cyclic loading type was specified and the number of cycles of loading\n"
     "are outside the valid range of 2 to 5,000.\n"
     "\n"
     "Solution:  Either correct the number of cycles of loading to be within 2 to 5,000.\n"
     "or specify static loading.\n"
     "Number of cycles of loading = {#count}\n"
     "\n"
     ""},
    // input reader: a line whose values cannot be read
    {Msg::input_ended_early, "input_ended_early", Message_Kind::Input_Error, 99, "***** Input Error No. 99 *****",
     "\n"
     "\n"
     "{title}\n"
     "\n"
     "Problem:  The input data file ended before all of its data were read.\n"
     "{solution}"},
    {Msg::value_too_large, "value_too_large", Message_Kind::Input_Error, 99, "***** Input Error No. 99 *****",
     "\n"
     "\n"
     "{title}\n"
     "\n"
     "Problem:  A value on the line shown below is larger in magnitude than any quantity of\n"
     "          a pile analysis (the limit is {#limit}).\n"
     "{solution}"},
    {Msg::line_short_of_values, "line_short_of_values", Message_Kind::Input_Error, 99, "***** Input Error No. 99 *****",
     "\n"
     "\n"
     "{title}\n"
     "\n"
     "Problem:  The line shown below holds fewer values than it must.\n"
     "{solution}"},
    {Msg::count_line_extra_values, "count_line_extra_values", Message_Kind::Input_Error, 99,
     "***** Input Error No. 99 *****",
     "\n"
     "\n"
     "{title}\n"
     "\n"
     "Problem:  The count line shown below holds more values than its count.\n"
     "{solution}"},
    {Msg::decimal_comma, "decimal_comma", Message_Kind::Input_Error, 99, "***** Input Error No. 99 *****",
     "\n"
     "\n"
     "{title}\n"
     "\n"
     "Problem:  The line shown below holds \"{comma}\", a comma between two digits. A comma separates values,\n"
     "          so it would be read as two values, not as a number with a decimal comma.\n"
     "Solution: Write the decimal mark as a point (0.02, not 0,02); where two values are meant, put a blank after "
     "the comma."},
    {Msg::non_ascii_in_number, "non_ascii_in_number", Message_Kind::Input_Error, 99, "***** Input Error No. 99 *****",
     "\n"
     "\n"
     "{title}\n"
     "\n"
     "Problem:  The line shown below holds the character {character} at column {#column}, outside ASCII, where a "
     "number is read:\n"
     "          numbers are written with the ASCII digits, signs and point, and values are separated by ASCII "
     "blanks, tabs or commas.\n"
     "{solution}"},
    {Msg::unreadable_value, "unreadable_value", Message_Kind::Input_Error, 99, "***** Input Error No. 99 *****",
     "\n"
     "\n"
     "{title}\n"
     "\n"
     "Problem:  A value on the line shown below cannot be read as the number or text expected.\n"
     "{solution}"},
    {Msg::carriage_return_in_line, "carriage_return_in_line", Message_Kind::Input_Error, 99,
     "***** Input Error No. 99 *****",
     "\n"
     "\n"
     "{title}\n"
     "\n"
     "Problem:  The line shown below holds a carriage return (CR) that is not its line end.\n"
     "Solution: End every line with a line feed (LF) or CR LF; break the line where the CR stands or delete the CR."},
    {Msg::tolerance_too_small_inches, "tolerance_too_small_inches", Message_Kind::Input_Error, 65,
     "**** Input Data Error No. 65 ****",
     "\n"
     "{title}\n"
     "\n"
     "Input value for convergence tolerance is too small (less than 1E-10 inches).\n"
     "The recommended value for convergence tolerance is 0.00001 inches.\n"
     ""},
    {Msg::tolerance_too_large_inches, "tolerance_too_large_inches", Message_Kind::Input_Error, 66,
     "**** Input Data Error No. 66 ****",
     "\n"
     "{title}\n"
     "\n"
     "Input value for convergence tolerance is too large (more than 0.1 inches). \n"
     "The recommended value for convergence tolerance is 0.00001 inches.\n"
     ""},
    {Msg::tolerance_too_small_meters, "tolerance_too_small_meters", Message_Kind::Input_Error, 67,
     "**** Input Data Error No. 67 ****",
     "\n"
     "{title}\n"
     "\n"
     "Input value for convergence tolerance is too small (less than 2.5E-12 meters). \n"
     "The recommended value for convergence tolerance is 2.54E-7 meters.\n"
     ""},
    {Msg::tolerance_too_large_meters, "tolerance_too_large_meters", Message_Kind::Input_Error, 68,
     "**** Input Data Error No. 68 ****",
     "\n"
     "{title}\n"
     "\n"
     "Input value of convergence tolerance too large (more than 2.54E-3 meters). \n"
     "The recommended value for convergence tolerance is 2.54E-7 meters.\n"
     ""},
    {Msg::print_increment_below_one, "print_increment_below_one", Message_Kind::Input_Error, 99,
     "***** Input Error No. 99 *****",
     "\n"
     "\n"
     "{title}\n"
     "\n"
     "Problem:  The printing increment of the node results is {#increment}; it must be 1 or more.\n"
     "Solution: Give the printing increment (1 prints every node, 2 every second node, ...) on the line after "
     "\"PrintSummaryOnly NO\"."},
    // input reader: the pile sections, refused on both files
    {Msg::section_count_beyond_capacity, "section_count_beyond_capacity", Message_Kind::Input_Error, 32,
     "**** Input Data Error No. 32 ****",
     "\n"
     "{title}\n"
     "\n"
     "Problem:  The number of pile sections is {#count}, more than the maximum of 20.\n"
     "Solution: Reduce the number of pile sections to 20 or less.\n"
     ""},
    {Msg::section_type_unknown, "section_type_unknown", Message_Kind::Input_Error, 34,
     "**** Input Data Error No. 34 ****",
     "\n"
     "{title}\n"
     "\n"
     "Problem:  Section type {#type} of pile section {#section} is not a section type that can be analysed.\n"
     "Solution: Use a section type from 0 to 13 or 15 to 18.\n"
     ""},
    {Msg::elastic_shape_unknown, "elastic_shape_unknown", Message_Kind::Input_Error, 34,
     "**** Input Data Error No. 34 ****",
     "\n"
     "{title}\n"
     "\n"
     "Problem:  Shape code {#shape} of elastic section {#section} is not a known cross-section shape.\n"
     "Solution: Use a shape code from 1 to 8.\n"
     ""},
    {Msg::section_value_refused_on_line, "section_value_refused_on_line", Message_Kind::Input_Error, 33,
     "**** Input Data Error No. 33 ****",
     "\n"
     "{title}\n"
     "\n"
     "Problem:  Pile section {#section}: {what} (it is {value}).\n"
     "Solution: Correct the value on the line shown below.\n"
     ""},
    {Msg::section_value_refused, "section_value_refused", Message_Kind::Input_Error, 33,
     "**** Input Data Error No. 33 ****",
     "\n"
     "{title}\n"
     "\n"
     "Problem:  Pile section {#section}: {what} (it is {value}).\n"
     "Solution: Correct the dimensions and properties of the pile section.\n"
     ""},
    {Msg::concrete_curve_points_beyond_capacity, "concrete_curve_points_beyond_capacity", Message_Kind::Input_Error, 32,
     "**** Input Data Error No. 32 ****",
     "\n"
     "{title}\n"
     "\n"
     "Problem:  The concrete stress-strain curve of section {#section} has {#count} points, more than the maximum of "
     "100.\n"
     "Solution: Give the curve with 100 points or less.\n"
     ""},
    {Msg::bar_bundle_count_range, "bar_bundle_count_range", Message_Kind::Input_Error, 32,
     "**** Input Data Error No. 32 ****",
     "\n"
     "{title}\n"
     "\n"
     "Problem:  The number of bar bundles of section {#section} is {#count}, outside the range of 1 to {#most}.\n"
     "Solution: Give from 1 to 300 bundles; a section without bars takes the line \"No rebar\" instead of a layout.\n"
     ""},
    {Msg::bars_per_bundle_range, "bars_per_bundle_range", Message_Kind::Input_Error, 32,
     "**** Input Data Error No. 32 ****",
     "\n"
     "{title}\n"
     "\n"
     "Problem:  The number of bars per bundle of section {#section} is {#count}, outside the range of 1 to {#most}.\n"
     "Solution: Give 1, 2 or 3 bars per bundle (1 for single bars).\n"
     ""},
    {Msg::manual_bar_count_range, "manual_bar_count_range", Message_Kind::Input_Error, 32,
     "**** Input Data Error No. 32 ****",
     "\n"
     "{title}\n"
     "\n"
     "Problem:  The number of bars of section {#section} is {#count}, outside the range of 0 to 300.\n"
     "Solution: Give from 0 to 300 bars.\n"
     ""},
    {Msg::bundled_bars_beyond_capacity, "bundled_bars_beyond_capacity", Message_Kind::Input_Error, 32,
     "**** Input Data Error No. 32 ****",
     "\n"
     "{title}\n"
     "\n"
     "Problem:  Section {#section} has {#bundles} bundles of {#bars} bars, more than 300 bars.\n"
     "Solution: Reduce the number of bundles or of bars per bundle.\n"
     ""},
    {Msg::rectangular_bundles_mismatch, "rectangular_bundles_mismatch", Message_Kind::Input_Error, 33,
     "**** Input Data Error No. 33 ****",
     "\n"
     "{title}\n"
     "\n"
     "Problem:  Section {#section} has {#bundles} bar bundles, but {#width} along the width and {#depth} along the "
     "depth place {#places}.\n"
     "Solution: Make the number of bundles equal to the bundles on the perimeter of the layout.\n"
     ""},
    {Msg::user_curve_count_range, "user_curve_count_range", Message_Kind::Input_Error, 32,
     "**** Input Data Error No. 32 ****",
     "\n"
     "{title}\n"
     "\n"
     "Problem:  Section {#section} gives {#count} user curves, outside the range of 1 to 100.\n"
     "Solution: Give from 1 to 100 curves.\n"
     ""},
    {Msg::user_curve_points_range, "user_curve_points_range", Message_Kind::Input_Error, 32,
     "**** Input Data Error No. 32 ****",
     "\n"
     "{title}\n"
     "\n"
     "Problem:  User curve {#curve} of section {#section} has {#count} points, outside the range of 1 to 150.\n"
     "Solution: Give each curve with 150 points or less.\n"
     ""},
    {Msg::user_curve_thrust_order, "user_curve_thrust_order", Message_Kind::Input_Error, 33,
     "**** Input Data Error No. 33 ****",
     "\n"
     "{title}\n"
     "\n"
     "Problem:  The axial thrust of user curve {#curve} of section {#section} is not above that of the curve before "
     "it.\n"
     "Solution: Give the curves in order of increasing axial thrust.\n"
     ""},
    {Msg::user_curve_point_refused, "user_curve_point_refused", Message_Kind::Input_Error, 33,
     "**** Input Data Error No. 33 ****",
     "\n"
     "{title}\n"
     "\n"
     "Problem:  Point {#point} of user curve {#curve} of section {#section} has {what}.\n"
     "Solution: Correct the moment-EI or moment-curvature values of the curve.\n"
     ""},
    {Msg::strand_count_range, "strand_count_range", Message_Kind::Input_Error, 32,
     "**** Input Data Error No. 32 ****",
     "\n"
     "{title}\n"
     "\n"
     "Problem:  The number of strands of section {#section} is {#count}, outside the range of 0 to 150.\n"
     "Solution: Give from 0 to 150 strands.\n"
     ""},
    {Msg::strand_size_unknown, "strand_size_unknown", Message_Kind::Input_Error, 34,
     "**** Input Data Error No. 34 ****",
     "\n"
     "{title}\n"
     "\n"
     "Problem:  Strand no. {#strand} of section {#section} has strand type {#type} and size code {#size}, which name "
     "no strand size.\n"
     "Solution: Use a strand type from 0 to 5 and a size code of that type.\n"
     ""},
    {Msg::strands_do_not_fit, "strands_do_not_fit", Message_Kind::Input_Error, 33,
     "**** Input Data Error No. 33 ****",
     "\n"
     "{title}\n"
     "\n"
     "Problem:  The strands of section {#section} do not fit: the cover and strand diameter leave no square to place "
     "them on.\n"
     "Solution: Correct the pile width, the strand cover or the strand size.\n"
     ""},
    {Msg::section_needs_nonlinear, "section_needs_nonlinear", Message_Kind::Input_Error, 35,
     "**** Input Data Error No. 35 ****",
     "\n"
     "{title}\n"
     "\n"
     "Problem:  Pile section {#section} is of type {#type}, whose bending stiffness comes only from the nonlinear "
     "section computations, but the options do not ask for them.\n"
     "Solution: Add the line \"ComputeEIOnly NO\" to the OPTIONS section, or describe the section as elastic.\n"
     ""},
    {Msg::interaction_without_thrusts, "interaction_without_thrusts", Message_Kind::Input_Error, 36,
     "**** Input Data Error No. 36 ****",
     "\n"
     "{title}\n"
     "\n"
     "Problem:  Pile section {#section} is of type {#type}, whose bending stiffness is computed for the axial thrusts "
     "of the run, but with \"ComputeInteraction YES\" no list of axial thrusts is made.\n"
     "Solution: Replace \"ComputeInteraction YES\" and its design-code line by \"ComputeInteraction NO\"; the "
     "sections are then computed for the axial thrusts of the input.\n"
     ""},
    {Msg::stiffness_matrix_basis, "stiffness_matrix_basis", Message_Kind::Input_Error, 43,
     "**** Input Data Error No. 43 ****",
     "\n"
     "{title}\n"
     "\n"
     "Problem:  {problem}\n"
     "Solution: Use method 2 on this line and give the largest head deflection and rotation, or make load case 1 one "
     "of shear and moment (method 0) or with a head free to rotate (method 1).\n"
     ""},
    {Msg::section_out_of_order, "section_out_of_order", Message_Kind::Input_Error, 99, "***** Input Error No. 99 *****",
     "report|SECTION DATA OUT-OF-ORDER\n"
     "report|\n"
     "report|Expecting section number {#expected}, but section number {#found} was found\n"
     "\n"
     "\n"
     "{title}\n"
     "\n"
     "The input line was unrecognized or is out-of-order\n"
     "\n"
     ""},
    {Msg::section_line_unrecognized, "section_line_unrecognized", Message_Kind::Input_Error, 99,
     "***** Input Error No. 99 *****",
     "\n"
     "\n"
     "{title}\n"
     "\n"
     "The following line is unrecognized or is out-of-order\n"
     "\n"
     "{line}\n"
     "\n"
     ""},
    {Msg::rebar_continuation_unrecognized, "rebar_continuation_unrecognized", Message_Kind::Input_Error, 95, "",
     "\n"
     "INPUT ERROR - Unrecognized command for rebar continuation from section above option\n"
     "{solution}"},
    {Msg::rebar_layout_option_unrecognized, "rebar_layout_option_unrecognized", Message_Kind::Input_Error, 95, "",
     "\n"
     "INPUT ERROR - Unrecognized command for rebar layout option\n"
     "{solution}"},
    {Msg::confined_option_unrecognized, "confined_option_unrecognized", Message_Kind::Input_Error, 95, "",
     "\n"
     "INPUT ERROR - Unrecognized command for confined option\n"
     "{solution}"},
    {Msg::strain_hardening_option_unrecognized, "strain_hardening_option_unrecognized", Message_Kind::Input_Error, 95,
     "",
     "\n"
     "INPUT ERROR - Unrecognized command for strain hardening option\n"
     "{solution}"},
    // on the report alone
    {Msg::strand_pattern_unrecognized, "strand_pattern_unrecognized", Message_Kind::Input_Error, 95, "",
     "INPUT ERROR - Unrecognized pattern for autopositioned strands\n"
     ""},
    {Msg::strand_lines_out_of_order, "strand_lines_out_of_order", Message_Kind::Input_Error, 95, "",
     "INPUT ERROR - Input lines out-of-order for strand no. "},
    {Msg::strand_input_unrecognized, "strand_input_unrecognized", Message_Kind::Input_Error, 95, "",
     "INPUT ERROR - Unrecognized input for strand no. {#strand}\n"
     ""},
    // input reader: the soil layers
    {Msg::soil_curve_point_count, "soil_curve_point_count", Message_Kind::Input_Error, 99,
     "***** Input Error No. 99 *****",
     "\n"
     "\n"
     "{title}\n"
     "\n"
     "Problem:  The user-input p-y curve at the {end} of soil layer {#layer} has {#count} points.\n"
     "Solution: Give every user-input p-y curve 2 to {#most} points."},
    {Msg::criterion_code_without_curves, "criterion_code_without_curves", Message_Kind::Input_Error, 99,
     "***** Input Error No. 99 *****",
     "\n"
     "\n"
     "{title}\n"
     "\n"
     "Problem:  Soil layer {#layer} has the p-y criterion code {#code}, which names no p-y criterion that can be "
     "computed.\n"
     "Solution: Give every soil layer a p-y criterion code from 1 to {#most}."},
    {Msg::layer_top_below_bottom, "layer_top_below_bottom", Message_Kind::Input_Error, 99,
     "***** Input Error No. 99 *****",
     "\n"
     "\n"
     "{title}\n"
     "\n"
     "Problem:  The top of soil layer {#layer} is at {top}, below its bottom at {bottom}.\n"
     "Solution: Give the top depth of the layer first and its bottom depth second."},
    // input reader (loads, LRFD, options, controls)
    {Msg::head_condition_unknown, "head_condition_unknown", Message_Kind::Input_Error, 99,
     "***** Input Error No. 99 *****",
     "\n"
     "\n"
     "{title}\n"
     "\n"
     "Problem:  Load case {#case} has the pile-head condition code {#code}, which is not one of 1 to 5.\n"
     "Solution: Give every load case a pile-head condition code from 1 to 5."},
    {Msg::negative_rotational_stiffness, "negative_rotational_stiffness", Message_Kind::Input_Error, 99,
     "***** Input Error No. 99 *****",
     "\n"
     "\n"
     "{title}\n"
     "\n"
     "Problem:  Load case {#case} has pile-head condition 3 with a rotational stiffness of {#stiffness}: a negative "
     "stiffness turns the head against the load.\n"
     "Solution: Give the rotational stiffness of the head restraint as 0 or above (0 leaves the head free; a fixed "
     "head is condition 2 with a slope of 0)."},
    {Msg::lrfd_load_type_unknown, "lrfd_load_type_unknown", Message_Kind::Input_Error, 99,
     "***** Input Error No. 99 *****",
     "\n"
     "\n"
     "{title}\n"
     "\n"
     "Problem:  LRFD load number {#load} has the load type {#type}, which is not one of 1 to 13.\n"
     "Solution: Give every LRFD load a load type from 1 to 13."},
    {Msg::lrfd_resistance_factor_above_one, "lrfd_resistance_factor_above_one", Message_Kind::Input_Error, 99,
     "***** Input Error No. 99 *****",
     "\n"
     "\n"
     "{title}\n"
     "\n"
     "Problem:  The resistance factor for {what} of LRFD load combination {#combination} is {#factor}, above 1: every "
     "factored capacity would exceed the nominal one.\n"
     "Solution: Give resistance factors from 0 to 1 (such as 0.75, not 75); 0 or below takes 0.75."},
    {Msg::section_data_refused, "section_data_refused", Message_Kind::Input_Error, 33,
     "**** Input Data Error No. 33 ****",
     "\n"
     "{title}\n"
     "\n"
     "Problem:  {problem}\n"
     "Solution: {solution}\n"
     ""},
    {Msg::section_thrust_refused, "section_thrust_refused", Message_Kind::Input_Error, 37,
     "**** Input Data Error No. 37 ****",
     "\n"
     "{title}\n"
     "\n"
     "Problem:  {problem}\n"
     "Solution: {solution}\n"
     ""},
    // input checks
    {Msg::thrust_beyond_squash, "thrust_beyond_squash", Message_Kind::Input_Error, 37,
     "**** Input Data Error No. 37 ****",
     "\n"
     "{title}\n"
     "\n"
     "Problem:  {problem}\n"
     "Solution: {solution}\n"
     ""},
    {Msg::section_value_not_positive, "section_value_not_positive", Message_Kind::Input_Error, 33,
     "**** Input Data Error No. 33 ****",
     "\n"
     "{title}\n"
     "\n"
     "Problem:  The {what} is {#value}{unit}; the analysis has no meaning with it.\n"
     "Solution: Correct this line: the {quantity} must be above zero.\n"
     ""},
    {Msg::section_value_negative, "section_value_negative", Message_Kind::Input_Error, 33,
     "**** Input Data Error No. 33 ****",
     "\n"
     "{title}\n"
     "\n"
     "Problem:  The {what} is {#value}{unit}; the analysis has no meaning with it.\n"
     "Solution: Correct this line: the {quantity} must be zero or above.\n"
     ""},
    // soil p-y curves
    {Msg::api_sand_zero_friction_angle, "api_sand_zero_friction_angle", Message_Kind::Input_Error, 1,
     "**** Input Data Error No. 1 ****",
     "{title}\n"
     "\n"
     "An error was detected in the input data when computing a p-y.\n"
     "curve using the API sand criteria for layer {#layer}.\n"
     "\n"
     "Problem:  A zero was input for the friction angle for sand.\n"
     "\n"
     "Solution:  Check the friction angle values and revise the \n"
     "data to correct this problem.\n"
     ""},
    // The raiser adds why the ground itself is too steep, where it is.
    {Msg::api_sand_slope, "api_sand_slope", Message_Kind::Input_Error, 2, "**** Input Data Error No. 2 ****",
     "{title}\n"
     "\n"
     "An error was detected in the input data when computing a p-y curve using the \n"
     "API criteria for sand for layer {#layer}.\n"
     "\n"
     "Problem:  The combined angles of pile batter and ground slope can not be \n"
     "          greater than the internal friction angle of the sand.\n"
     "\n"
     "Solution: Set the combined values for pile batter and ground slope angle to \n"
     "          be less than the angle of friction.\n"
     "\n"
     "{+}"},
    // On the runtime-message file alone.
    {Msg::reese_sand_zero_friction_angle, "reese_sand_zero_friction_angle", Message_Kind::Input_Error, 8,
     "**** Input Data Error No. 8 ****",
     "{title}\n"
     "\n"
     "An error was detected in the input data for friction angle.\n"
     "Problem:  Zero was input for the friction angle for a sand when computing \n"
     "          a p-y curve using the Reese et al. criteria.\n"
     "\n"
     "Solution: Check values of soil strength values and revise the input data.\n"
     ""},
    // The raiser adds why the ground itself is too steep, where it is.
    {Msg::reese_sand_slope, "reese_sand_slope", Message_Kind::Input_Error, 9, "**** Input Data Error No. 9 ****",
     "{title}\n"
     "\n"
     "An error was found in the input data when computing a p-y curve using the \n"
     "Reese sand criteria for layer {#layer}.\n"
     "\n"
     "Problem:  The angle of the ground slope can not be greater than the \n"
     "          friction angle of the sand because the slope would be unstable.\n"
     "\n"
     "Solution: Set the value for slope angle to be less than the angle of friction.\n"
     "\n"
     "{+}"},
    {Msg::cemented_silt_zero_friction_angle, "cemented_silt_zero_friction_angle", Message_Kind::Input_Error, 10,
     "**** Input Data Error No. 10 ****",
     "{title}\n"
     "\n"
     "Problem:  A negative or zero value was input for the friction angle for a silt.\n"
     "\n"
     "Solution:  Please revise and correct the input data. \n"
     "Both cohesion and friction angle must be non-zero for the cemented silt soil."},
    {Msg::cemented_silt_slope_at_friction_angle, "cemented_silt_slope_at_friction_angle", Message_Kind::Input_Error,
     11, "**** Input Data Error No. 11 ****",
     "{title}\n"
     "\n"
     "An error was detected in the input data when computing a p-y.\n"
     "curve using the criteria for silt for layer {#layer}.\n"
     "\n"
     "Problem:  The angle of the ground slope can not be greater \n"
     "than the internal friction angle of cohesionless silt.\n"
     "\n"
     "Solution:  Set the value for slope angle to be less than \n"
     "the angle of friction.\n"
     ""},
    // The message file names the Matlock criteria, the report does not.
    {Msg::soft_clay_zero_cohesion, "soft_clay_zero_cohesion", Message_Kind::Input_Error, 12,
     "**** Input Data Error No. 12 ****",
     "{title}\n"
     "\n"
     "An error was detected that is related to an incompatibility between the input \n"
     "data defining soil layering and soil shear strength values when computing a \n"
     "report|p-y curve using the soft clay criteria.\n"
     "runtime|p-y curve using the Matlock soft clay criteria.\n"
     "\n"
     "Problem:  A negative or zero value of cohesion was input for a soft clay soil.\n"
     "\n"
     "Solution:  Please check the depth values for soil layering and soil shear \n"
     "strength values and revise the input data.\n"
     ""},
    {Msg::stiff_clay_no_free_water_zero_cohesion, "stiff_clay_no_free_water_zero_cohesion", Message_Kind::Input_Error,
     13, "**** Input Data Error No. 13 ****",
     "{title}\n"
     "\n"
     "An error was detected in the input data.\n"
     "Problem:  Zero was input for cohesion of stiff clay without free water.\n"
     "\n"
     "Solution: Please check the values of soil shear strength and revise the input data.\n"
     ""},
    // The criterion with k has always worded its Solution so.
    {Msg::stiff_clay_k_zero_cohesion, "stiff_clay_k_zero_cohesion", Message_Kind::Input_Error, 13,
     "**** Input Data Error No. 13 ****",
     "{title}\n"
     "\n"
     "An error was detected in the input data.\n"
     "Problem:  Zero was input for cohesion of stiff clay without free water.\n"
     "\n"
     "Solution:  Please check the values of soil shear strength and revise \n"
     ""},
    {Msg::stiff_clay_free_water_zero_cohesion, "stiff_clay_free_water_zero_cohesion", Message_Kind::Input_Error, 14,
     "**** Input Data Error No. 14 ****",
     "{title}\n"
     "\n"
     "An error was detected in the input data used to compute p-y curves in \n"
     "stiff clay with free water.\n"
     "\n"
     "Problem:  A zero was input for the cohesion of a stiff clay. \n"
     "\n"
     "Solution:  Check and compare the values of shear strength and revise the \n"
     "input so that the strength values are correct for the soil type specified.\n"
     ""},
    {Msg::weak_rock_strength_below_top, "weak_rock_strength_below_top", Message_Kind::Input_Error, 16,
     "**** Input Data Error No. 16 ****",
     "{title}\n"
     "\n"
     "An error was detected when computing the p-y curve for weak rock.\n"
     "Problem:   The input value for the compressive strength of a weak rock was \n"
     "           input as negative or zero (0).\n"
     "\n"
     "Solution:  Check the depth values for soil layering and soil shear strength \n"
     "           values and correct the input data.\n"
     ""},
    // A value of the layer that its criterion cannot be evaluated with.
    {Msg::soil_property_meaningless, "soil_property_meaningless", Message_Kind::Input_Error, 45,
     "**** Input Data Error No. 45 ****",
     "\n"
     "{title}\n"
     "\n"
     "Problem:  The {property} of soil layer {#layer} ({criterion}) is {#value} at the depth {#depth} {unit} below the "
     "pile head.\n"
     "          The p-y criterion of the layer cannot be evaluated with this value.\n"
     "\n"
     "Solution: Correct the soil properties of this layer in the input data.\n"
     ""},
    {Msg::cemented_silt_zero_cohesion, "cemented_silt_zero_cohesion", Message_Kind::Input_Error, 48,
     "**** Input Data Error No. 48 ****",
     "{title}\n"
     "\n"
     "Problem:  A negative or zero value of cohesion was input for Layer {#layer},\n"
     "          a soil defined as cemented silt.\n"
     "\n"
     "          Layer = {#layer}, Depth = {depth}, c = {c}\n"
     "\n"
     "Solution: Please revise and correct the input data. \n"
     "          Both cohesion and friction angle should be non-zero for cemented silt."},
    {Msg::weak_rock_strength, "weak_rock_strength", Message_Kind::Input_Error, 62, "**** Input Data Error No. 62 ****",
     "{title}\n"
     "\n"
     "Problem:   The input value for compressive strength is less than or equal to zero.\n"
     "\n"
     "Solution:  Check the input values for layer {#layer}"},
    // The report adds the layer's values of k_rm (the raiser's table).
    {Msg::weak_rock_krm, "weak_rock_krm", Message_Kind::Input_Error, 63, "**** Input Data Error No. 63 ****",
     "{title}\n"
     "\n"
     "Problem:  The input value for k_rm for weak rock is less than or equal to zero \n"
     "          or greater than 0.01 at depth = {depth}\n"
     "report|Solution: Check the input values for layer {#layer}\n"
     "report|\n"
     "report|The input data are:\n"
     "report|\n"
     "report|   Depth        k_rm   \n"
     "{+}\n"
     "report|"},
    // On the report alone.
    {Msg::loess_cycles_out_of_range, "loess_cycles_out_of_range", Message_Kind::Input_Error, 70,
     "**** Input Data Error No. 70 ****",
     "\n"
     "\n"
     "{title}\n"
     "\n"
     "Problem: Soil layer {#layer} is a loess and the input value for the number of cycles of loading = {cycles}\n"
     "This value is greater than 10. The soil model for loess is valid only for 1 to 10 cycles of loading. \n"
     "Solution: Revise the input data so that the number of cycles of loading is in the range of 1 to 10.\n"
     ""},
    {Msg::soft_clay_j_zero_cohesion, "soft_clay_j_zero_cohesion", Message_Kind::Input_Error, 71,
     "**** Input Data Error No. 71 ****",
     "{title}\n"
     "\n"
     "An error was detected that is related to an incompatibility between the input \n"
     "data defining soil layering and soil shear strength values when computing a \n"
     "p-y curve using the API soft clay criteria.\n"
     "Problem:  A negative or zero value of cohesion was input for a soft clay with J.\n"
     "Solution: Please compare the depth values for soil layering and soil shear \n"
     "          strength values and revise the input data.\n"
     ""},
    // The message file has always had a comma after the first modulus.
    {Msg::massive_rock_no_modulus, "massive_rock_no_modulus", Message_Kind::Input_Error, 82,
     "**** Input Data Error No. 82 ****",
     "{title}\n"
     "\n"
     "report|Problem:  The input values for Intact Rock Modulus and Rock Mass Modulus \n"
     "runtime|Problem:  The input values for Intact Rock Modulus, and Rock Mass Modulus \n"
     "          for massive rock properties are both equal to zero.\n"
     "\n"
     "Solution: Correct the input data so that the input data for either Option \n"
     "          1 or 2 input is valid."},
    {Msg::massive_rock_poisson_depth, "massive_rock_poisson_depth", Message_Kind::Input_Error, 83,
     "***** Input Error No. 83 *****",
     "\n"
     "\n"
     "{title}\n"
     "\n"
     "The nodal point depth is out-of-range for Poisson's ratio for layer {#layer}.\n"
     "\n"
     "Top depth of layer         = ,{top}\n"
     "Bottom depth of layer      = ,{bottom}\n"
     "Nodal point depth of layer = ,{depth}\n"
     "Please revise the input data for this layer.\n"
     ""},
    {Msg::massive_rock_poisson_range, "massive_rock_poisson_range", Message_Kind::Input_Error, 84,
     "***** Input Error No. 84 *****",
     "\n"
     "\n"
     "{title}\n"
     "\n"
     "The depth range for Poisson's ratio is less than or equal to zero for layer {#layer}.\n"
     "\n"
     "Top depth of layer         = ,{top}\n"
     "Bottom depth of layer      = ,{bottom}\n"
     "\n"
     "Please revise the input data for this layer.\n"
     ""},
    {Msg::massive_rock_poisson_low, "massive_rock_poisson_low", Message_Kind::Input_Error, 85,
     "***** Input Error No. 85 *****",
     "\n"
     "\n"
     "{title}\n"
     "\n"
     "The interpolated value for Poisson's ratio is less than or equal to zero for layer {#layer}.\n"
     "\n"
     "Interpolated value of Poisson's ratio = {value}\n"
     "Please revise the input data for this layer.\n"
     ""},
    {Msg::massive_rock_poisson_high, "massive_rock_poisson_high", Message_Kind::Input_Error, 86,
     "***** Input Error No. 86 *****",
     "\n"
     "\n"
     "{title}\n"
     "\n"
     "The interpolated value for Poisson's ratio is greater than or equal to 0.5 for layer {#layer}.\n"
     "\n"
     "Interpolated value of Poisson's ratio = {value}\n"
     "Please revise the input data for this layer.\n"
     ""},
    {Msg::massive_rock_modulus_depth, "massive_rock_modulus_depth", Message_Kind::Input_Error, 87,
     "***** Input Error No. 87 *****",
     "\n"
     "\n"
     "{title}\n"
     "\n"
     "The nodal point depth is out-of-range for rock mass modulus for layer {#layer}.\n"
     "\n"
     "Top depth of layer         = ,{top}\n"
     "Bottom depth of layer      = ,{bottom}\n"
     "Nodal point depth of layer = ,{depth}\n"
     "Please revise the input data for this layer.\n"
     ""},
    {Msg::massive_rock_modulus_range, "massive_rock_modulus_range", Message_Kind::Input_Error, 88,
     "***** Input Error No. 88 *****",
     "\n"
     "\n"
     "{title}\n"
     "\n"
     "The depth range for rock mass modulus is less than or equal to zero for layer {#layer}.\n"
     "\n"
     "Top depth of layer         = ,{top}\n"
     "Bottom depth of layer      = ,{bottom}\n"
     "\n"
     "Please revise the input data for this layer.\n"
     ""},
    {Msg::massive_rock_modulus_negative, "massive_rock_modulus_negative", Message_Kind::Input_Error, 89,
     "***** Input Error No. 89 *****",
     "\n"
     "\n"
     "{title}\n"
     "\n"
     "The interpolated value for rock mass modulus is less than zero for layer {#layer}.\n"
     "\n"
     "Interpolated value of rock mass modulus = {value}\n"
     "Please revise the input data for this layer.\n"
     ""},
    // The problem line follows where the run has a unit of length to give
    // the depth in (the raiser's note).
    {Msg::friction_angle_below_data, "friction_angle_below_data", Message_Kind::Input_Error, 4,
     "**** Input Data Error No. 4 ****",
     "\n"
     "{title}\n"
     "\n"
     "report|An error was detected that is related to an incompatibility                 \n"
     "runtime|An error was detected that is related to an incompatibility\n"
     "between the input data defining the embedment of the pile and\n"
     "the maximum depth of the soil shear strength data.\n"
     "\n"
     "{+}\n"
     "This depth is below the deepest extent of the input data for\n"
     "soil friction angle versus depth.\n"
     "\n"
     "Solution:  Please revise the input data by either extending \n"
     "the maximum depth for soil friction angle or shorten the \n"
     "pile to correct this problem.\n"
     ""},
    {Msg::strength_average_below_data, "strength_average_below_data", Message_Kind::Input_Error, 3,
     "**** Input Data Error No. 3 ****",
     "{title}\n"
     "\n"
     "An error was detected that is related to an incompatibility\n"
     "between the input data defining the embedment of the pile and\n"
     "the maximum depth of the soil shear strength data.\n"
     "\n"
     "Problem:  The value for a pile station depth is {depth}\n"
     "          This depth is {beyond} below the deepest extent of the \n"
     "          input data for soil shear strength versus depth.\n"
     "\n"
     "Solution: Please revise the input data by either extending the maximum\n"
     "          depth for soil shear strength or shorten the pile to correct\n"
     "          this problem.\n"
     ""},
    {Msg::strength_below_data, "strength_below_data", Message_Kind::Input_Error, 5, "**** Input Data Error No. 5 ****",
     "{title}\n"
     "\n"
     "An error was detected that is related to an incompatibility between \n"
     "the input data defining pile embedment depth and values of shear \n"
     "strength of soil versus depth.\n"
     "\n"
     "Problem:  The value for a pile station depth is {depth}\n"
     "          This depth is below the deepest extent of the input curve for \n"
     "          shear strength of soil versus depth at {deepest}\n"
     "\n"
     "Solution: Please revise the input data by either extending the \n"
     "          maximum depth for shear strength of soil or shorten the \n"
     "          pile to be entirely within the defined soil layers.\n"
     ""},
    {Msg::rock_strength_below_data, "rock_strength_below_data", Message_Kind::Input_Error, 5,
     "**** Input Data Error No. 5 ****",
     "{title}\n"
     "\n"
     "report|An error was detected that is related to an incompatibility between \n"
     "report|the input data defining pile embedment depth and values of uniaxial \n"
     "report|compressive strength of rock versus depth.\n"
     "runtime|An error was detected that is related to an incompatibility \n"
     "runtime|between the input data defining pile embedment depth and rock \n"
     "runtime|uniaxial compressive strength values versus depth.\n"
     "\n"
     "Problem:  The value for a pile station depth is {depth}\n"
     "This depth is below the deepest extent of the input curve for \n"
     "uniaxial compressive strength versus depth at {deepest}\n"
     "\n"
     "report|Solution:  Please revise the input data by either extending the \n"
     "report|maximum depth for uniaxial compressive strength or shorten the \n"
     "runtime|Solution:  Please revise the input data by either extending \n"
     "runtime|the maximum depth for uniaxial compressive strength or shorten the \n"
     "pile to be entirely within the defined soil layers.\n"
     ""},
    // The problem line follows where the run has a unit of length to give
    // the depth in (the raiser's note).
    {Msg::unit_weight_below_data, "unit_weight_below_data", Message_Kind::Input_Error, 15,
     "**** Input Data Error No. 15 ****",
     "\n"
     "{title}\n"
     "\n"
     "An error was encountered due to an incompatibility between the data \n"
     "defining pile penetration depth and effective unit weights versus depth. \n"
     "\n"
     "{+}\n"
     "runtime|          This depth is below the deepest extent of the input data for\n"
     "runtime|          effective unit weight versus depth.\n"
     "report|          The pile penetration depth is below the deepest extent of the input \n"
     "report|          data for effective unit weight versus depth.\n"
     "\n"
     "Solution: Please revise the input data by either extending the maximum\n"
     "          depth for effective unit weight or shorten the length of pile\n"
     "          to be within the range of defined soil layers.\n"
     ""},
    {Msg::rqd_below_data, "rqd_below_data", Message_Kind::Input_Error, 31, "**** Input Data Error No. 31 ****",
     "{title}\n"
     "\n"
     "An error was detected that is related to an incompatibility\n"
     "between the input data defining the embedment of the pile and\n"
     "the maximum depth of the soil shear strength data.\n"
     "\n"
     "Problem:  The value for a pile station depth is {depth}\n"
     "This depth is below the deepest extent of the input data for\n"
     "RQD versus depth.\n"
     "\n"
     "Solution:  Revise the input data by either extending the \n"
     "maximum depth for RQD or shorten the pile to correct this \n"
     "problem.\n"
     ""},
    {Msg::rqd_out_of_range, "rqd_out_of_range", Message_Kind::Input_Error, 49, "**** Input Data Error No. 49 ****",
     "{title}\n"
     "\n"
     "Problem:  The interpolated value of RQD used for p-y curves in weak rock \n"
     "was found to be invalid because it was either less than zero or more than \n"
     "100 percent.\n"
     "\n"
     "Solution:  Check your input data and revise in the data for RQD.\n"
     "\n"
     "The interpolated value of RQD = {rqd} %\n"
     ""},
    {Msg::strength_layer_of_no_thickness, "strength_layer_of_no_thickness", Message_Kind::Input_Error, 60,
     "**** Input Data Error No. 60 ****",
     "{title}\n"
     "\n"
     "An error was found in the strength of soil input data when interpolating \n"
     "to obtain values of cohesion or uniaxial compressive strength.\n"
     "\n"
     "Problem:  The depth increment between the upper and lower soil depths in a \n"
     "          layer is zero. The depth of computation is {depth}\n"
     "\n"
     "Solution: Examine the program output file to find the depth in question\n"
     "          and correct the soil layer depth values. "},
    {Msg::rock_strength_layer_of_no_thickness, "rock_strength_layer_of_no_thickness", Message_Kind::Input_Error, 60,
     "**** Input Data Error No. 60 ****",
     "{title}\n"
     "\n"
     "An error was found in the strength of soil input data when interpolating \n"
     "to obtain values of cohesion or uniaxial compressive strength.\n"
     "\n"
     "Problem:  The depth increment between the upper and lower soil depths in a \n"
     "layer is zero. The depth of computation is {#depth}\n"
     "\n"
     "Solution:  Examine the program output file to find the depth in question\n"
     "and correct the soil layer depth values. "},
    // The friction angle a layering correction of sand or silt cannot use.
    {Msg::layering_api_sand_zero_friction_angle, "layering_api_sand_zero_friction_angle", Message_Kind::Input_Error, 1,
     "**** Input Data Error No. 1 ****",
     "\n"
     "{title}\n"
     "\n"
     "Problem:  A negative or zero value was input for the friction angle for API Sand criteria.\n"
     "          Layer = {layer}\n"
     "\n"
     "Solution:  Please revise and correct the input data. "},
    {Msg::layering_reese_sand_zero_friction_angle, "layering_reese_sand_zero_friction_angle",
     Message_Kind::Input_Error, 8, "**** Input Data Error No. 8 ****",
     "\n"
     "{title}\n"
     "\n"
     "Problem:  A negative or zero value was input for the friction angle for Reese sand criteria.\n"
     "          Layer = {layer}\n"
     "\n"
     "Solution:  Please revise and correct the input data. "},
    {Msg::layering_silt_zero_friction_angle, "layering_silt_zero_friction_angle", Message_Kind::Input_Error, 10,
     "**** Input Data Error No. 10 ****",
     "\n"
     "{title}\n"
     "\n"
     "Problem:  A negative or zero value was input for the friction angle for a silt.\n"
     "          Layer = {layer}\n"
     "\n"
     "Solution:  Please revise and correct the input data. \n"
     "Both cohesion and friction angle must be non-zero for the cemented silt soil."},
    // Soil or p-y input that the p-y curves cannot use.
    {Msg::no_equivalent_depth, "no_equivalent_depth", Message_Kind::Input_Error, 45,
     "**** Input Data Error No. 45 ****",
     "\n"
     "{title}\n"
     "\n"
     "Problem:  No equivalent depth can be found for the top of soil layer {#layer} ({criterion}) in the layering "
     "correction.\n"
     "          The ultimate soil resistance of a column of this layer's soil does not add up to\n"
     "          the resistance of the layers above it (F0 = {#resistance}).\n"
     "          A zero or negative strength, unit weight or pile width gives no resistance.\n"
     "\n"
     "Solution: Check the soil properties of the layer, or switch off the layering correction.\n"
     ""},
    {Msg::user_curve_not_from_zero, "user_curve_not_from_zero", Message_Kind::Input_Error, 45,
     "**** Input Data Error No. 45 ****",
     "\n"
     "{title}\n"
     "\n"
     "Problem:  Point {#point} of the user-input p-y curve at the {end} of soil layer {#layer} has the deflection "
     "{#deflection}.\n"
     "          A user-input p-y curve must start at zero deflection.\n"
     "\n"
     "Solution: Correct the points of this user-input p-y curve in the input data.\n"
     ""},
    {Msg::user_curve_deflection_not_rising, "user_curve_deflection_not_rising", Message_Kind::Input_Error, 45,
     "**** Input Data Error No. 45 ****",
     "\n"
     "{title}\n"
     "\n"
     "Problem:  Point {#point} of the user-input p-y curve at the {end} of soil layer {#layer} has the deflection "
     "{#deflection},\n"
     "          which is not greater than the deflection {#before} of the point before it.\n"
     "\n"
     "Solution: Correct the points of this user-input p-y curve in the input data.\n"
     ""},
    {Msg::user_curve_negative_resistance, "user_curve_negative_resistance", Message_Kind::Input_Error, 45,
     "**** Input Data Error No. 45 ****",
     "\n"
     "{title}\n"
     "\n"
     "Problem:  Point {#point} of the user-input p-y curve at the {end} of soil layer {#layer} has the soil resistance "
     "{resistance}.\n"
     "          A p-y curve cannot have a negative soil resistance.\n"
     "\n"
     "Solution: Correct the points of this user-input p-y curve in the input data.\n"
     ""},
    {Msg::clay_slope_angle_too_steep, "clay_slope_angle_too_steep", Message_Kind::Input_Error, 45,
     "**** Input Data Error No. 45 ****",
     "\n"
     "{title}\n"
     "\n"
     "Problem:  The effective slope angle (ground slope minus pile batter) is {#angle} degrees.\n"
     "          The p-y criterion of soil layer {#layer} ({criterion}) is defined only for effective slope angles "
     "below 45 degrees.\n"
     "\n"
     "Solution: Correct the ground slope or pile batter angle in the input data.\n"
     ""},
    {Msg::y_multiplier_not_positive, "y_multiplier_not_positive", Message_Kind::Input_Error, 45,
     "**** Input Data Error No. 45 ****",
     "\n"
     "{title}\n"
     "\n"
     "Problem:  The y-multiplier of p-y modifier point {#point} is {#value}.\n"
     "          A y-multiplier must be greater than zero.\n"
     "\n"
     "Solution: Correct the y-multipliers of the group effect factors in the input data.\n"
     ""},
    {Msg::layer_criterion_without_curves, "layer_criterion_without_curves", Message_Kind::Input_Error, 45,
     "**** Input Data Error No. 45 ****",
     "\n"
     "{title}\n"
     "\n"
     "Problem:  Soil layer {#layer} has the p-y criterion code {#code} ({criterion}).\n"
     "          No p-y curves can be computed for this criterion.\n"
     "\n"
     "Solution: Model the layer with one of the p-y criteria 1 to {#most}.\n"
     ""},
    {Msg::deflection_limit, "deflection_limit", Message_Kind::Runtime_Error, 9, "**** Runtime Error No. 9 ****",
     "\n"
     "\n"
     "{title}\n"
     "\n"
     "An error in the analysis was detected by the program. \n"
     "\n"
     "Problem:  The computed deflection is larger than the specified deflection iteration limit.\n"
     "\n"
     "          The computed deflection of the pile head is {#head} {unit}\n"
     "          The specified deflection iteration limit is    {#limit} {unit}\n"
     "          This error may be due to overloading the pile or bad input data.\n"
     "{+}\n"
     "\n"
     "Solution: Please check input values for pile loading and soil properties for accuracy \n"
     "runtime|\n"
     "          and/or increase the diameter and/or length of the pile if necessary.\n"
     "{+}\n"
     "",
     {"case_head_loads"}},
    {Msg::small_pivot, "small_pivot", Message_Kind::Runtime_Error, 11, "**** Runtime Error No. 11 ****",
     "\n"
     "\n"
     "{title}\n"
     "\n"
     "report|Problem:  Solution failed due to small pivot value in Gauss solver.\n"
     "runtime|Problem:  Solution failed due to small pivot value.\n"
     "          Node number = {#node}\n"
     "          Pivot value = {#pivot}\n"
     "\n"
     "Solution: This error usually occurs when a lateral bearing capacity failure occurs. \n"
     "          Reduce the load on the pile and repeat the analysis.\n"
     "          You may also consider increasing pile diameter or pile length.\n"
     "\n"
     "\n"
     "{+}",
     {"case_head_loads"}},
    {Msg::zero_bending_stiffness, "zero_bending_stiffness", Message_Kind::Runtime_Error, 11,
     "**** Runtime Error No. 11 ****",
     "\n"
     "\n"
     "{title}\n"
     "\n"
     "Problem:  The bending stiffness EI of the pile is zero at node {#node}.\n"
     "          The pile equations cannot be solved without bending stiffness.\n"
     "\n"
     "Solution: Check the elastic modulus and moment of inertia of the pile section at this depth.\n"},
    {Msg::unusable_tip_shear_curve, "unusable_tip_shear_curve", Message_Kind::Runtime_Error, 11,
     "**** Runtime Error No. 11 ****",
     "\n"
     "\n"
     "{title}\n"
     "\n"
     "Problem:  The shear resistance curve at the pile tip cannot be used.\n"
     "          It needs at least one point, with displacements increasing from point to point.\n"
     "\n"
     "Solution: Check the input of the tip shear curve.\n"},

    {Msg::micropile_without_section_data, "micropile_without_section_data", Message_Kind::Runtime_Error, 51,
     "**** Runtime Error No. 51 ****",
     "\n"
     "\n"
     "{title}\n"
     "\n"
     "Problem:  Pile section {#section} is a micropile, which has no cross-section data for computing\n"
     "          its nonlinear bending stiffness.\n"
     "Solution: Describe the section by a section type with cross-section data,\n"
     "          or use elastic section properties.\n"
     ""},
    {Msg::confinement_without_properties, "confinement_without_properties", Message_Kind::Runtime_Error, 52,
     "**** Runtime Error No. 52 ****",
     "\n"
     "\n"
     "{title}\n"
     "\n"
     "Problem:  The confinement of pile section {#section} gives no finite confined concrete properties.\n"
     "          A rectangular section needs the numbers of confining bar legs across\n"
     "          its width and its depth, and a core larger than zero.\n"
     "Solution: Describe the confinement fully, or analyse the section as unconfined.\n"
     ""},
    {Msg::thrust_list_conflict, "thrust_list_conflict", Message_Kind::Runtime_Error, 53,
     "**** Runtime Error No. 53 ****",
     "\n"
     "\n"
     "{title}\n"
     "\n"
     "Problem:  The moment-EI curves of pile section {#section} are given for other axial thrusts than those\n"
     "          of the sections above it, whose curves were computed for the run's thrusts.\n"
     "Solution: Give the curves of the section for the axial thrusts listed for the sections\n"
     "          above it.\n"
     ""},
    {Msg::neutral_axis_not_found, "neutral_axis_not_found", Message_Kind::Runtime_Error, 16,
     "**** Runtime Error No. 16 ****",
     "\n"
     "\n"
     "{title}\n"
     "\n"
     "Location of neutral axis was not found within 1,000 iterations.\n"
     "Convergence for location of neutral axis is not possible.",
     {"section_neutral_axis"}},
    {Msg::negative_concrete_area, "negative_concrete_area", Message_Kind::Runtime_Error, 14,
     "**** Runtime Error No. 14 ****",
     "{title}\n"
     "\n"
     "An error occurred in the computation of stresses due to prestressing.\n"
     "The computed area of concrete in the section is less than 0.0.\n"
     "The computed value is {#value}"},
    {Msg::negative_steel_area, "negative_steel_area", Message_Kind::Runtime_Error, 15, "**** Runtime Error No. 15 ****",
     "{title}\n"
     "\n"
     "An error occurred in the computation of stresses due to prestressing.\n"
     "The computed area of steel in the section is less than 0.0.\n"
     "The computed value is {#value}",
     {"section_strand_count"}},
    {Msg::stiffness_not_a_number, "stiffness_not_a_number", Message_Kind::Runtime_Error, 28,
     "**** Runtime Error No. 28 ****",
     "{title}\n"
     "\n"
     "An error has occured in computing pile-head stiffness matrix.\n"
     "Either top deflection or the maximum change in deflection is not-a-number \n"
     "after iteration {#iteration} in the pile-head stiffness computations."},
    {Msg::pushover_not_a_number, "pushover_not_a_number", Message_Kind::Runtime_Error, 28,
     "**** Runtime Error No. 28 ****",
     "\n"
     "\n"
     "{title}\n"
     "\n"
     "An error has occured during pushover analysis.\n"
     "Either top deflection or maximum change in deflection is not-a-number \n"
     "after iteration {#iteration} for pushover analysis.\n"
     "\n"
     "The pushover analysis step is {#step}\n"
     "{+}"},
    {Msg::pushover_iterations_limit, "pushover_iterations_limit", Message_Kind::Runtime_Error, 48,
     "**** Runtime Error No. 248 ****",
     "\n"
     "\n"
     "\n"
     "{title}\n"
     "\n"
     "The limit on iterations has been reached in computing pile pushover analysis. \n"
     "Please increase the maximum number of iterations to 1000 in the Program Options \n"
     "and Settings and repeat the analysis.\n"
     "{+}\n"
     "",
     {"pushover_deflections"}},
    {Msg::pushover_tolerance, "pushover_tolerance", Message_Kind::Runtime_Error, 48, "**** Runtime Error No. 248 ****",
     "\n"
     "\n"
     "\n"
     "{title}\n"
     "\n"
     "The limit of 1000 iterations has been reached. Please increase the convergence\n"
     "tolerance in the Program Options and Settings and repeat the analysis.\n"
     "{+}\n"
     "",
     {"pushover_deflections"}},
    {Msg::buckling_failure, "buckling_failure", Message_Kind::Runtime_Error, 47, "**** Runtime Error No. 47 ****",
     "\n"
     "\n"
     "{title}\n"
     "\n"
     "Problem: No computations for pile buckling were successful.\n"
     "         This may be due to either no pile-head loading being specified or \n"
     "         by specification of pile-head loading that is too high to obtain \n"
     "         a solution.\n"
     "Solution: Please revise the input data for control of pile buckling analyses.\n"
     "{+}\n"
     "",
     {"buckling_loads"}},
    // analyses and run
    {Msg::thrust_beyond_compression, "thrust_beyond_compression", Message_Kind::Runtime_Error, 24,
     "**** Runtime Error No. 24 ****",
     "\n"
     "\n"
     "{title}\n"
     "\n"
     "Problem:  The axial thrust load for load case no. {#case} exceeds the axial structural capacity in compression.\n"
     "          Axial thrust load                  = {#thrust} {force}\n"
     "          Nominal axial compressive capacity = {#capacity} {force}\n"
     "\n"
     "Solution: Change the properties of the section to increase the axial structural capacity.\n"
     "",
     {"section_axial_capacity"}},
    {Msg::thrust_beyond_tension, "thrust_beyond_tension", Message_Kind::Runtime_Error, 25,
     "**** Runtime Error No. 25 ****",
     "\n"
     "\n"
     "{title}\n"
     "\n"
     "Problem:  The axial thrust load for load case no. {#case} exceeds the axial structural capacity in tension.\n"
     "          Axial thrust load              = {#thrust} {force}\n"
     "          Nominal axial tensile capacity = {#capacity} {force}\n"
     "\n"
     "Solution: Change the properties of the section to increase the axial structural capacity.\n"
     "",
     {"section_axial_capacity"}},
    {Msg::lrfd_thrust_beyond_compression, "lrfd_thrust_beyond_compression", Message_Kind::Runtime_Error, 26,
     "**** Runtime Error No. 26 ****",
     "\n"
     "\n"
     "{title}\n"
     "\n"
     "Problem:  The axial thrust loading for LRFD load case no. {#case} exceeds the nominal axial compression "
     "capacity.\n"
     "          Factored axial thrust loading      = {#thrust} {force}\n"
     "          Nominal axial compression capacity = {#capacity} {force}\n"
     "\n"
     "Solution: Change the properties of the section to increase the axial structural capacity.\n"
     "",
     {"section_axial_capacity"}},
    {Msg::lrfd_thrust_beyond_tension, "lrfd_thrust_beyond_tension", Message_Kind::Runtime_Error, 27,
     "**** Runtime Error No. 27 ****",
     "\n"
     "\n"
     "{title}\n"
     "\n"
     "Problem:  The axial thrust load for LRFD load case no. {#case} exceeds the nominal axial tension capacity.\n"
     "          Factored axial thrust load     = {#thrust} {force}\n"
     "          Nominal axial tensile capacity = {#capacity} {force}\n"
     "\n"
     "Solution: Change the properties of the section to increase the axial structural capacity.\n"
     "",
     {"section_axial_capacity"}},
    {Msg::case_top_deflection_not_a_number, "case_top_deflection_not_a_number", Message_Kind::Runtime_Error, 28,
     "**** Runtime Error No. 28 ****",
     "{title}\n"
     "\n"
     "An error has occured when computing pile-top deflection.\n"
     "Top deflection is Not-A-Number after iteration {#iteration}"},
    {Msg::case_deflection_change_not_a_number, "case_deflection_change_not_a_number", Message_Kind::Runtime_Error,
     28, "**** Runtime Error No. 28 ****",
     "{title}\n"
     "\n"
     "An error has occured when computing maximum change in deflections.\n"
     "Maximum change in deflection is Not-A-Number after iteration {#iteration}"},
    // The raiser puts the causes it works out and the case's input line
    // first, the advice on the convergence settings last.
    {Msg::no_convergence, "no_convergence", Message_Kind::Runtime_Error, 10, "****  Runtime Error No. 10  ****",
     "\n"
     "\n"
     "------------------------------------\n"
     "  {title}  \n"
     "------------------------------------\n"
     "\n"
     "The analysis failed to converge within the limit of {#limit} iterations.\n"
     "\n"
     "{+}\n"
     "\n"
     "Maximum change in nodal deflections                      = {#change} {unit}\n"
     "\n"
     "Maximum change in nodal deflections from prior iteration = {#prior_change} {unit}\n"
     "\n"
     "Minimum change in nodal deflections in all interations   = {#least_change} {unit}\n"
     "\n"
     "Specified convergence tolerance on nodal deflections     = {#tolerance} {unit}\n"
     "\n"
     "\n"
     "{+}"},
    {Msg::stiffness_iterations_limit, "stiffness_iterations_limit", Message_Kind::Runtime_Error, 45, "",
     "\n"
     "\n"
     "\n"
     "A computational error occurred when computing the pile-head stiffness matrix\n"
     "\n"
     "Loading step = {#step}\n"
     "Iteration Count = {#iteration}\n"
     "\n"
     "The analysis has reached the iterations limit. Please increase the maximum iterations allowed and repeat the "
     "analysis.",
     {"stiffness_iterations"}},
    {Msg::names_file_unreadable, "names_file_unreadable", Message_Kind::Runtime_Error, 2, "**** Runtime Error No. 2 ****",
     "runtime|\n"
     "\n"
     "{title}\n"
     "\n"
     "Contents of file NAMES.DAT is corrupted."},
    {Msg::input_name_unreadable, "input_name_unreadable", Message_Kind::Runtime_Error, 3, "**** Runtime Error No. 3 ****",
     "runtime|\n"
     "\n"
     "{title}\n"
     "\n"
     "The name of the input data file is corrupted."},
    {Msg::report_name_unreadable, "report_name_unreadable", Message_Kind::Runtime_Error, 4, "**** Runtime Error No. 4 ****",
     "runtime|\n"
     "\n"
     "{title}\n"
     "\n"
     "The name of the output report file is corrupted."},
    {Msg::plot_name_unreadable, "plot_name_unreadable", Message_Kind::Runtime_Error, 5, "**** Runtime Error No. 5 ****",
     "runtime|\n"
     "\n"
     "{title}\n"
     "\n"
     "The name of the plot output file is corrupted."},
    {Msg::runtime_name_unreadable, "runtime_name_unreadable", Message_Kind::Runtime_Error, 6, "**** Runtime Error No. 6 ****",
     "runtime|\n"
     "\n"
     "{title}\n"
     "\n"
     "Name of runtime message file is corrupted"},
    {Msg::input_name_blank, "input_name_blank", Message_Kind::Runtime_Error, 17, "**** Runtime Error No. 17 ****",
     "{title}\n"
     "\n"
     "Input data filename information corrupted. No analysis was performed."},
    {Msg::report_name_blank, "report_name_blank", Message_Kind::Runtime_Error, 17, "**** Runtime Error No. 17 ****",
     "{title}\n"
     "\n"
     "Output filename information is corrupted. No analysis was performed."},
    {Msg::plot_name_blank, "plot_name_blank", Message_Kind::Runtime_Error, 17, "**** Runtime Error No. 17 ****",
     "{title}\n"
     "\n"
     "Plot output filename information is corrupted. No analysis was performed."},
    {Msg::runtime_name_blank, "runtime_name_blank", Message_Kind::Runtime_Error, 17, "**** Runtime Error No. 17 ****",
     "{title}\n"
     "\n"
     "Run message filename information is corrupted. No analysis performed."},
    {Msg::input_file_unopened, "input_file_unopened", Message_Kind::Runtime_Error, 7, "**** Runtime Error No. 7 ****",
     "runtime|\n"
     "\n"
     "{title}\n"
     "\n"
     "The input data file {file} cannot be opened. No analysis was performed."},
    {Msg::output_is_input_file, "output_is_input_file", Message_Kind::Runtime_Error, 8, "**** Runtime Error No. 8 ****",
     "runtime|\n"
     "\n"
     "{title}\n"
     "\n"
     "The output file {file} has the name of the input data file. No analysis was performed."},
    {Msg::output_is_names_file, "output_is_names_file", Message_Kind::Runtime_Error, 8, "**** Runtime Error No. 8 ****",
     "runtime|\n"
     "\n"
     "{title}\n"
     "\n"
     "The output file {file} has the name of the names file. No analysis was performed."},
    {Msg::outputs_in_one_file, "outputs_in_one_file", Message_Kind::Runtime_Error, 8, "**** Runtime Error No. 8 ****",
     "runtime|\n"
     "\n"
     "{title}\n"
     "\n"
     "The output files {other} and {file} are one file. No analysis was performed."},
    {Msg::output_unopened, "output_unopened", Message_Kind::Runtime_Error, 8, "**** Runtime Error No. 8 ****",
     "runtime|\n"
     "\n"
     "{title}\n"
     "\n"
     "The output file {file} cannot be opened for writing. No analysis was performed."},
    {Msg::output_cut_short, "output_cut_short", Message_Kind::Runtime_Error, 55, "**** Runtime Error No. 55 ****",
     "runtime|\n"
     "\n"
     "{title}\n"
     "\n"
     "Problem:  The output file {file} could not be written in full; what it holds is incomplete.\n"
     "\n"
     "Solution: Make room on the disk or name an output file that can be written, then run the analysis again."},
    // input reader: the bar layouts of a section, refused on the report alone
    {Msg::rebar_wider_than_pile, "rebar_wider_than_pile", Message_Kind::Runtime_Error, 39,
     "**** Runtime Error No. 39 ****",
     "{title}\n"
     "\n"
     "Problem:  Input value for rebar diameter is greater than pile {dimension}.\n"
     "Solution: Correct the pile geometry data.\n"
     ""},
    {Msg::pile_dimension_negative, "pile_dimension_negative", Message_Kind::Runtime_Error, 40,
     "**** Runtime Error No. 40 ****",
     "{title}\n"
     "\n"
     "Problem:  Input pile {dimension} is less than zero.\n"
     "Solution: Correct the pile geometry data.\n"
     ""},
    {Msg::rebar_cover_negative, "rebar_cover_negative", Message_Kind::Runtime_Error, 41,
     "**** Runtime Error No. 41 ****",
     "{title}\n"
     "\n"
     "Problem:  Clear cover over rebar is less than zero.\n"
     "Solution: Correct pile geometry data.\n"
     ""},
    {Msg::bar_bundle_count, "bar_bundle_count", Message_Kind::Runtime_Error, 42, "**** Runtime Error No. 42 ****",
     "{title}\n"
     "\n"
     "Problem:  Number of bar bundles is less than zero or greater than 300.\n"
     "Solution: Correct pile geometry data.\n"
     ""},
    {Msg::bars_per_bundle_count, "bars_per_bundle_count", Message_Kind::Runtime_Error, 43,
     "**** Runtime Error No. 43 ****",
     "{title}\n"
     "\n"
     "Problem:  Number of bars per bundle is less than zero or greater than 3.\n"
     "Solution: Correct pile geometry data.\n"
     ""},
    {Msg::layout_bars_beyond_capacity, "layout_bars_beyond_capacity", Message_Kind::Runtime_Error, 42,
     "**** Runtime Error No. 42 ****",
     "{title}\n"
     "\n"
     "Problem:  Number of bars in the layout is greater than 300.\n"
     "Solution: Correct the pile geometry data.\n"
     ""},
    {Msg::rebar_circle_not_positive, "rebar_circle_not_positive", Message_Kind::Runtime_Error, 44,
     "**** RUNTIME ERROR NO. 44 ****",
     "{title}\n"
     "\n"
     "Problem:  Computed diameter of rebar circle is less than or equal to zero.\n"
     "Solution: Correct pile geometry data.\n"
     ""},
    {Msg::rebar_layout_width_not_positive, "rebar_layout_width_not_positive", Message_Kind::Runtime_Error, 44,
     "**** RUNTIME ERROR NO. 44 ****",
     "{title}\n"
     "\n"
     "Problem:  Computed width of rebar layout is less than or equal to zero.\n"
     "Solution: Correct pile geometry data.\n"
     ""},
    {Msg::rebar_layout_depth_not_positive, "rebar_layout_depth_not_positive", Message_Kind::Runtime_Error, 44,
     "**** RUNTIME ERROR NO. 44 ****",
     "{title}\n"
     "\n"
     "Problem:  Computed depth of rebar layout is less than or equal to zero.\n"
     "Solution: Correct pile geometry data.\n"
     ""},
    // soil p-y curves
    {Msg::sand_no_default_k, "sand_no_default_k", Message_Kind::Runtime_Error, 13, "**** Runtime Error No. 13 ****",
     "\n"
     "\n"
     "{title}\n"
     "\n"
     "Problem:  Generic units have been selected for use in computations in      \n"
     "combination with default values of k for a layer classified as API sand    \n"
     "criteria. This combination of data cannot be used because Korva cannot     \n"
     "compute default values of subgrade modulus in generic units.               \n"
     "\n"
     "Solution:  You must select either US customary for SI units for the        \n"
     "units of computation to use a default value for subgrade subgrade modulus  \n"
     "for the API sand criteria or enter an appropriate proper value by entering \n"
     "a non-zero for k."},
    {Msg::weak_rock_yrm, "weak_rock_yrm", Message_Kind::Runtime_Error, 22, "**** Runtime Error No. 22 ****",
     "{title}\n"
     "\n"
     "An error was detected when computing the p-y curve for weak rock. \n"
     "Problem:  The input value for k_rm is less than or equal to zero. \n"
     "Solution: Check the input values for weak rock properties in soil layer {#layer}\n"
     ""},
    {Msg::cemented_silt_slope_above_friction_angle, "cemented_silt_slope_above_friction_angle",
     Message_Kind::Runtime_Error, 23, "**** Runtime Error No. 23 ****",
     "{title}\n"
     "\n"
     "A runtime error occurred due to the input ground slope angle being greater \n"
     "than the angle of friction for cemented silt for layer {#layer}.\n"
     "\n"
     "Problem:  The angle of the ground slope can not be greater than the angle of \n"
     "          friction for cemented silt.\n"
     "\n"
     "Solution: Set the value for slope angle to be less than the angle of friction \n"
     "          or convert the layer into an equivalent strength clay layer.\n"
     "",
     {"cemented_silt_slope"}},
    // On the report alone; the raiser adds why the ground itself is too
    // steep, where it is.
    {Msg::reese_sand_modulus_not_a_number, "reese_sand_modulus_not_a_number", Message_Kind::Runtime_Error, 31,
     "**** Runtime Error No. 31 ****",
     "{title}\n"
     "\n"
     "The computed value of soil modulus computed in Reese Sand is not-a-number for \n"
     "node number {#node}. Depth of node below pile head = {depth}\n"
     "\n"
     "This problem is usually due to a required soil property being left equal to zero \n"
     "or the combined effect of pile batter and ground slope exceeding the friction \n"
     "angle of one of the sand layers.\n"
     "\n"
     "{+}"},
    {Msg::reese_sand_initial_modulus_not_a_number, "reese_sand_initial_modulus_not_a_number",
     Message_Kind::Runtime_Error, 32, "**** Runtime Error No. 32 ****",
     "{title}\n"
     "\n"
     "The computed value of soil modulus computed in Reese Sand is not-a-number for \n"
     "node number {#node}. Nodal depth below pile head = {depth}\n"
     "\n"
     "This problem is usually due to a required soil property being left equal to zero \n"
     "or the combined effect of pile batter and ground slope exceeding the friction \n"
     "angle of one of the sand layers.\n"
     "\n"
     "{+}"},
    // The soft clay criteria's moduli, on the report alone: the default
    // (small-deflection) one, then the computed one.
    {Msg::soft_clay_default_modulus_not_a_number, "soft_clay_default_modulus_not_a_number",
     Message_Kind::Runtime_Error, 33, "**** Runtime Error No. 33 ****",
     "{title}\n"
     "\n"
     "The default value of soil modulus computed in soft clay is not-a-number for node number {#node}\n"
     "\n"
     "This problem is usually due to a required soil property or a y-multiplier equal to zero."},
    {Msg::soft_clay_modulus_not_a_number, "soft_clay_modulus_not_a_number", Message_Kind::Runtime_Error, 34,
     "**** Runtime Error No. 34 ****",
     "{title}\n"
     "\n"
     "The computed value of soil modulus computed in soft clay is not-a-number for node number {#node}\n"
     "\n"
     "This problem is usually due to a required soil property or a y-multiplier equal to zero."},
    {Msg::soft_clay_j_default_modulus_not_a_number, "soft_clay_j_default_modulus_not_a_number",
     Message_Kind::Runtime_Error, 35, "**** Runtime Error No. 35 ****",
     "{title}\n"
     "\n"
     "The default value of soil modulus computed in API soft clay is not-a-number for node number {#node}\n"
     "\n"
     "This problem is usually due to a required soil property or a y-multiplier equal to zero."},
    // "No 36." as the run has always written it.
    {Msg::soft_clay_j_modulus_not_a_number, "soft_clay_j_modulus_not_a_number", Message_Kind::Runtime_Error, 36,
     "**** Runtime Error No 36. ****",
     "{title}\n"
     "\n"
     "The computed value of soil modulus computed in API soft clay is not-a-number for node number {#node}\n"
     "\n"
     "This problem is usually due to a required soil property or a y-multiplier equal to zero."},
    // The report shows the heading of the curve sought (the raiser's lines).
    {Msg::cemented_silt_no_shape, "cemented_silt_no_shape", Message_Kind::Runtime_Error, 46,
     "**** Runtime Error No. 46 ****",
     "\n"
     "\n"
     "{title}\n"
     "\n"
     "Problem:  The curve shape could not be determined for cemented c-phi soil p-y curve.\n"
     "Solution: Check the input data for the cemented c-phi soil layers.\n"
     "\n"
     "{+}"},
    {Msg::weak_rock_of_no_thickness, "weak_rock_of_no_thickness", Message_Kind::Runtime_Error, 20,
     "**** Runtime Error No. 20 ****",
     "{title}\n"
     "\n"
     "Problem:  The top and bottom elevations for weak rock layer are equal.\n"
     "Solution: Correct the input data for elevations defining weak rock layer.\n"
     ""},
    // The report and the message file have always worded the second line
    // apart; the raiser adds the causes it names.
    {Msg::layer_without_node, "layer_without_node", Message_Kind::Runtime_Error, 29, "**** Runtime Error No. 29 ****",
     "\n"
     "{title}\n"
     "\n"
     "Problem:  The thickness of layer {#layer} was too thin to contain a nodal point.\n"
     "report|          This layer lacks a nodal point and this prevents the correct computation of p-y curves for "
     "the layer . \n"
     "runtime|          This layer lacks a nodal point and this prevents the correct computation of the layer's p-y "
     "curves. \n"
     "          The thickness of layer {#layer} is {thickness} and the pile increment length is {increment}\n"
     "          The current number of pile increments is {#increments}.\n"
     "          The estimated minimum number of increments needed to get at least one nodal point in the layer is "
     "{#needed}.\n"
     "\n"
     "Solution: Increase the number of pile increments. Up to 500 pile increments are allowed in Korva.\n"
     "          If this error occurs with the maximum number of pile increments, you will need to combine the "
     "thinnest\n"
     "          soil layer with an adjacent layer.\n"
     "\n"
     "",
     {"layer_without_node"}},
    {Msg::soil_modulus_not_a_number, "soil_modulus_not_a_number", Message_Kind::Runtime_Error, 54,
     "**** Runtime Error No. 54 ****",
     "\n"
     "{title}\n"
     "\n"
     "Problem:  The soil modulus computed in {criterion} is not-a-number for node number {#node}.\n"
     "          This is usually due to a soil property or a p- or y-multiplier outside its meaningful range.\n"
     "\n"
     "Solution: Check the soil properties of the layer and the p- and y-multipliers in the input data.\n"
     "",
     {"negative_modulus"}},
    {Msg::soil_modulus_negative, "soil_modulus_negative", Message_Kind::Runtime_Error, 54,
     "**** Runtime Error No. 54 ****",
     "\n"
     "{title}\n"
     "\n"
     "Problem:  The soil modulus computed in {criterion} is negative ({#modulus}) for node number {#node}.\n"
     "          This is usually due to a soil property or a p- or y-multiplier outside its meaningful range.\n"
     "\n"
     "Solution: Check the soil properties of the layer and the p- and y-multipliers in the input data.\n"
     "",
     {"negative_modulus"}},
    {Msg::value_outside_range, "value_outside_range", Message_Kind::Warning, -380,
     "**** Warning - Input Value Outside Its Typical Range ****",
     "\n"
     "{title}\n"
     "\n"
     "Input line {#line} ({where}):\n"
     "{quantity} = {#value}{unit} lies {side} its typical range, {#low} to {#high}{unit}.\n"
     "{check}"},
    {Msg::lrfd_factor_of_no_group, "lrfd_factor_of_no_group", Message_Kind::Warning, -389, kInputDataErrorTitle,
     "LRFD load combination {#combination} gives a load factor of {#factor} for load type {#type} ({type_name}), "
     "which no load group of LRFD LOADS has: it acts on nothing.\n"
     "A factor typed one column early or late? The factors follow the combination number in the order of the load "
     "types 1 to 13."},
    {Msg::distributed_load_below_tip, "distributed_load_below_tip", Message_Kind::Warning, -389,
     kInputDataErrorTitle,
     "A point of the distributed load lies at a depth of {#depth} {unit}, below the pile's tip at {#length} {unit}: "
     "the load there acts on no node.\n"
     "Depths of the distributed loads of LOADING are in {unit_words}."},
    {Msg::lrfd_distributed_load_below_tip, "lrfd_distributed_load_below_tip", Message_Kind::Warning, -389,
     kInputDataErrorTitle,
     "A point of an LRFD distributed load lies at a depth of {#depth} {unit}, below the pile's tip at {#length} "
     "{unit}: the load there acts on no node.\n"
     "Depths of the LRFD distributed loads are in {unit_words}."},
    {Msg::lrfd_depths_in_feet, "lrfd_depths_in_feet", Message_Kind::Warning, -389, kInputDataErrorTitle,
     "LRFD load group {#group} lays its distributed load at depths of {#top} to {#deepest} in, all within the top "
     "{#near} ft of the {#length} ft pile.\n"
     "Depths of the LRFD distributed loads are read in inches (every other depth along the pile is in feet);\n"
     "read in feet, the load would span {#top} to {#deepest} ft, {#top_in} to {#deepest_in} in.\n"
     "{@units} depths in feet where inches are read.",
     {"lrfd_load_depths"}},
    {Msg::criterion_values_fit_another, "criterion_values_fit_another", Message_Kind::Warning, -389,
     kInputDataErrorTitle,
     "Soil layer {#layer} has p-y criterion code {#code} ({criterion}), but the values of its top property line\n"
     "lie outside the typical ranges of that criterion and inside those of {fits}.\n"
     "{@code} the criterion code on the layer line.",
     {"criterion_code"}},
    {Msg::field_test_in_another_column, "field_test_in_another_column", Message_Kind::Warning, -389,
     kInputDataErrorTitle,
     "Soil layer {#layer} (Piedmont residual soil) names test type {#test}, {test_name}, whose value on this line "
     "is 0,\n"
     "while the value of test type {#given}, {given_name}, is given: the curves take no resistance from it.\n"
     "{@code} the test type; give {#given}, or put the value in the column of the test named."},
    {Msg::option_without_data, "option_without_data", Message_Kind::Warning, -387, kInputDataErrorTitle,
     "PrintPYCurves YES asks for p-y curves at the depths of the section\n"
     "DEPTHS OF PRINTED P-Y CURVES, which the file leaves out (or gives no depth in):\n"
     "no curve is printed. {@option} add the section, or set PrintPYCurves NO."},
    {Msg::option_without_data_held, "option_without_data_held", Message_Kind::Warning, -387, kInputDataErrorTitle,
     "PrintPYCurves YES asks for p-y curves at the depths of the section\n"
     "DEPTHS OF PRINTED P-Y CURVES, which the file leaves out (or gives no depth in):\n"
     "the curves are asked for at the {#count} {depths} that an earlier run in this process read,\n"
     "not at depths of this file. {@option} add the section, or set PrintPYCurves NO."},
    {Msg::buckling_load_beyond_capacity, "buckling_load_beyond_capacity", Message_Kind::Warning, -356, "",
     "\n"
     "\n"
     "\n"
     "WARNING:  The maximum compression loading specified for the pile buckling \n"
     "          analysis exceeds the structural capacity of the pile. The maximum \n"
     "          compression loading has been reduced to the axial compression \n"
     "          capacity of the pile.\n"
     ""},
    {Msg::free_head_condition, "free_head_condition", Message_Kind::Warning, -384, kInputDataErrorTitle,
     "Load case {#case} has pile-head condition 3 (shear and rotational stiffness) with a rotational\n"
     "stiffness of 0, which leaves the head free, as condition 1 with a moment of 0 does.\n"
     "A fixed head meant (condition 2 with a slope of 0), or the stiffness left out?"},
    {Msg::slope_beyond_any_head, "slope_beyond_any_head", Message_Kind::Warning, -384, kInputDataErrorTitle,
     "Load case {#case} has pile-head condition {condition} with a slope of {#slope} rad,\n"
     "beyond any slope a pile head takes ({#largest} rad): the head condition code on this line is the likely slip.\n"
     "A rotational stiffness meant (condition 3: shear and rotational stiffness){question}"},
    {Msg::repeated_load_case, "repeated_load_case", Message_Kind::Warning, -385, kInputDataErrorTitle,
     "Load case {#case} repeats load case {#earlier}: the same head condition, head values, axial thrust "
     "and length study.\n"
     "A line copied for a new case and not changed?"},
    // analyses and run
    {Msg::curve_point_count, "curve_point_count", Message_Kind::Warning, -305, "",
     "\n"
     "Warning: {#count} values were calculated for moment-curvature for axial thrust {#thrust}.\n"
     "\n"
     "This usually indicates that the pile is too weak or is under-reinforced,\n"
     "where all reinforcing steel has yielded.\n"
     "The input data should be examined and the amount of steel reinforcement \n"
     "should be increased if necessary.\n"
     ""},
    {Msg::solution_imbalance_us_units, "solution_imbalance_us_units", Message_Kind::Warning, -5501,
     "**** Warning - POSSIBLE Solution ERROR 5501 ****",
     "\n"
     "\n"
     "{title}\n"
     "\n"
     "report|Problem: The force and moment imbalances may be too large for a good solution.\n"
     "runtime|Force and moment imbalances may be too large for a good solution.\n"
     "\n"
     "The cause of the imbalance may be due to extreme changes in magnitude\n"
     "of nonlinear bending stiffness within three nodal points of the top of the pile\n"
     "which may affect the finite difference computation of shear force.\n"
     "\n"
     "report|Solution: Please examine curves and printed output for deflection, moment, \n"
     "report|shear force, and number of iterations to determine if computed values are \n"
     "report|reasonable. If the shear force shows large changes, increase the number of \n"
     "report|pile increments and repeat the analysis.\n"
     "runtime|Please examine curves and printed output for deflection, moment, shear force,\n"
     "runtime|and number of iterations to determine if computed values are reasonable.\n"
     "runtime|If the shear force shows large changes, increase the number of nodal points\n"
     "runtime|(pile increments) and repeat the analysis.\n"
     "\n"
     "{+}"},
    {Msg::solution_imbalance, "solution_imbalance", Message_Kind::Warning, -5501,
     "**** Warning - Possible Solution Error 5501 ****",
     "\n"
     "\n"
     "{title}\n"
     "\n"
     "Force and moment imbalances may be too large for a good solution.\n"
     "\n"
     "The cause of the imbalance may be due to extreme changes in magnitude\n"
     "report|of nonlinear bending stiffness within the top three nodal points of the pile\n"
     "runtime|of nonlinear bending stiffness within three nodal points of the top of the pile\n"
     "which may affect the finite difference computation of shear force.\n"
     "\n"
     "Please examine curves and printed output for deflection, moment, shear force,\n"
     "and number of iterations to determine if computed values are reasonable.\n"
     "If the shear force shows large changes, increase the number of nodal points\n"
     "(pile increments) and repeat the analysis.\n"
     "\n"
     "{+}"},
    {Msg::stiffness_point_unsolved, "stiffness_point_unsolved", Message_Kind::Warning, -5502, "",
     "\n"
     "\n"
     "\n"
     "A computational error occurred when computing the pile-head stiffness matrix\n"
     "\n"
     "Loading step = {#step}\n"
     "Iteration Count = {#iteration}\n"
     "\n"
     "Shear Force = {#shear}\n"
     "Moment      = {#moment}\n"
     ""},
    // The warning summary: for each code, what its warnings were about.
    {Msg::summary_302, "summary_302", Message_Kind::Warning, -302, "**** Warning ****",
     "\n"
     "{title}\n"
     "\n"
     "An unreasonable value was input for friction angle has been specified\n"
     "for a soil layer defined using the sand criteria. The input value is\n"
     "either smaller than 20 degrees or higher than 48 degrees. The input\n"
     "data should be checked for correctness.\n"
     ""},
    {Msg::summary_303, "summary_303", Message_Kind::Warning, -303, "**** Warning ****",
     "{title}\n"
     "\n"
     "An unreasonable value was input for friction angle has been specified for a\n"
     "soil layer defined using the API sand criteria. The input value is either\n"
     "smaller than 20 degrees or higher than 48 degrees. The input data should\n"
     "be checked for correctness.\n"
     ""},
    {Msg::summary_305, "summary_305", Message_Kind::Warning, -305, "***** Warning *****",
     "{title}\n"
     "\n"
     "Too many values were calculated for moment-curvature.\n"
     "This may indicate that the pile is too weak or is under-reinforced, \n"
     "where all reinforcing steel has yielded. Please examine your input \n"
     "data and increase the amount of steel reinforcement if necessary."},
    {Msg::summary_308, "summary_308", Message_Kind::Warning, -308, "**** Warning ****",
     "\n"
     "{title}\n"
     "\n"
     "This warning is for an input value for uniaxial compressive strength that \n"
     "has been specified for a soil defined using the vuggy limestone criteria.\n"
     "The input value is outside of the range of 1,000 to 2,500 psi \n"
     "(6,895 to 17,237 kPa) which were used in actual field tests\n"
     "on which this theory is based. Higher or lower values may be applicable\n"
     "but the user is warned about the theoretical and testing limitations.\n"
     ""},
    {Msg::summary_316, "summary_316", Message_Kind::Warning, -316, "***** Warning *****",
     "{title}\n"
     "\n"
     "The input value for k_rm used by the weak rock criteria is smaller than \n"
     "0.00005. This value is outside the recommended range of 0.00005 to 0.0005.\n"
     "Please check your input data for accuracy.\n"
     ""},
    {Msg::summary_317, "summary_317", Message_Kind::Warning, -317, kInputDataErrorTitle,
     "{title}\n"
     "\n"
     "The input value for k_rm used by the weak rock criteria is greater than \n"
     "0.0005. This value is outside the recommended range of 0.00005 to 0.0005.\n"
     "Please check your input data for accuracy.\n"
     ""},
    {Msg::summary_330, "summary_330", Message_Kind::Warning, -330, "",
     "WARNING:  The ratio of rock mass modulus to uniaxial compressive strength \n"
     "          for massive rock appears to be outside the usual range of values. \n"
     ""},
    {Msg::summary_331, "summary_331", Message_Kind::Warning, -331, "",
     "WARNING:  The ratio of intact rock modulus to uniaxial compressive strength \n"
     "          for massive rock appears to be outside the usual range of values. \n"
     ""},
    {Msg::summary_354, "summary_354", Message_Kind::Warning, -354, "**** Warning - Possible Modelling Error ****",
     "{title}\n"
     "\n"
     "The depth of this liquefied sand layer is deeper than the recommended depth \n"
     "limit of 6 meters for using the p-y criteria for liquefied sand.\n"
     "Please consult the Korva Technical Manual for additional background \n"
     "information regarding limitations on the use of the liquefied sand criteria.\n"
     ""},
    {Msg::summary_355, "summary_355", Message_Kind::Warning, -355, "**** Warning - Possible Design Error ****",
     "\n"
     "{title}\n"
     "\n"
     "Maximum moment capacity was reached at maximum compressive strains that are\n"
     "smaller than 0.003. This usually indicates that the pile section is under-\n"
     "reinforced. The user should carefully examine the moment-curve results to\n"
     "determine if additional reinforcement or higher prestressing force is needed\n"
     "to achieve the necessary moment capacity.\n"
     ""},
    {Msg::summary_356, "summary_356", Message_Kind::Warning, -356, "",
     "WARNING:  The maximum compression loading specified for the pile buckling \n"
     "          analysis exceeds the structural capacity of the pile. The maximum \n"
     "          compression loading has been reduced to the axial compression \n"
     "          capacity of the pile.\n"
     ""},
    {Msg::summary_370, "summary_370", Message_Kind::Warning, -370, kInputDataErrorTitle,
     "{title}\n"
     "\n"
     "The top of a soil layer lies below the bottom of the layer above it. Soil layers\n"
     "follow one another without gaps: each layer was taken to begin at the bottom of\n"
     "the layer above it. Check the depths of the soil layers.\n"
     ""},
    {Msg::summary_371, "summary_371", Message_Kind::Warning, -371, "**** Warning - No Unit System ****",
     "{title}\n"
     "\n"
     "The options name no unit system (\"Units USCS\" or \"Units SI\"). The run used\n"
     "generic units: every value was taken as given, with no conversion of units.\n"
     ""},
    {Msg::summary_380, "summary_380", Message_Kind::Warning, -380, "**** Warning - Input Value Outside Its Typical Range ****",
     "\n"
     "{title}\n"
     "\n"
     "An input value lies outside the range that published practice gives for it,\n"
     "which is most often a slip of unit or typing (a percent for a fraction, metres\n"
     "for millimetres). Each such value is named with its line, its typical range and\n"
     "its likely slip after the input data. Check the values and their units.\n"
     ""},
    {Msg::summary_381, "summary_381", Message_Kind::Warning, -381, kInputDataErrorTitle,
     "\n"
     "{title}\n"
     "\n"
     "The top of a soil layer lies above the bottom of the layer above it. Soil layers\n"
     "follow one another without overlapping: each layer was taken to begin at the\n"
     "bottom of the layer above it. Check the depths of the soil layers.\n"
     ""},
    {Msg::summary_382, "summary_382", Message_Kind::Warning, -382, "**** Warning - Input Values Ignored ****",
     "\n"
     "{title}\n"
     "\n"
     "A data line holds values after the last value it is read for. They were\n"
     "ignored: most often a value of another criterion or type left on the line, or\n"
     "a value put on the wrong line. The block at the line names the values.\n"
     ""},
    {Msg::summary_383, "summary_383", Message_Kind::Warning, -383, "**** Warning - Input Line Ignored ****",
     "\n"
     "{title}\n"
     "\n"
     "A line of the OPTIONS section is no option and was skipped: most often a\n"
     "value line where the option before it takes none (a number of cycles after\n"
     "\"Loading STATIC\"). The block at the line names it.\n"
     ""},
    {Msg::summary_384, "summary_384", Message_Kind::Warning, -384, kInputDataErrorTitle,
     "\n"
     "{title}\n"
     "\n"
     "A load case has a pile-head condition whose values make it another one (a\n"
     "rotational stiffness of zero leaves the head free). The block at the load case\n"
     "names its line.\n"
     ""},
    {Msg::summary_385, "summary_385", Message_Kind::Warning, -385, kInputDataErrorTitle,
     "\n"
     "{title}\n"
     "\n"
     "A load case repeats an earlier one value for value, most often a line copied and\n"
     "not changed. The block at the load case names both lines.\n"
     ""},
    {Msg::summary_386, "summary_386", Message_Kind::Warning, -386, kInputDataErrorTitle,
     "\n"
     "{title}\n"
     "\n"
     "Most of the input values outside their typical range lie inside the typical\n"
     "range of the other unit system: the units line is the likeliest cause. The\n"
     "block after the input data names the units line and the count of values.\n"
     ""},
    {Msg::summary_387, "summary_387", Message_Kind::Warning, -387, kInputDataErrorTitle,
     "\n"
     "{title}\n"
     "\n"
     "An option asks for data that the input data file does not give, and the run\n"
     "goes on without them. The block at the end of the input names the option's\n"
     "line and the section it asks for.\n"
     ""},
    {Msg::summary_388, "summary_388", Message_Kind::Warning, -388, "**** Warning - Possible Modelling Error ****",
     "\n"
     "{title}\n"
     "\n"
     "A node of the pile lies exactly on the boundary between two soil layers whose\n"
     "resistance differs markedly. The node takes the lower layer, and in the upper\n"
     "layer it would change the pile-head deflection or the largest bending moment by\n"
     "2 % or more, so that the result depends on where the nodes fall. The block after\n"
     "the first load case that shows it names the boundary, the node, by how much it\n"
     "changes them and how to move the nodes off it (the number of pile increments);\n"
     "the block after the first pile-length study that shows it on the grids of its\n"
     "shorter lengths names those lengths.\n"
     ""},
    {Msg::summary_389, "summary_389", Message_Kind::Warning, -389, kInputDataErrorTitle,
     "\n"
     "{title}\n"
     "\n"
     "An input value belongs to another record or choice than the one it was given\n"
     "for (a load factor of a load type that no load group has; test data in the\n"
     "column of the other test type) and is not used as meant. The block at the\n"
     "line names it.\n"
     ""},
    {Msg::summary_390, "summary_390", Message_Kind::Warning, -390, "**** Warning - Input Value Out of Proportion ****",
     "\n"
     "{title}\n"
     "\n"
     "An input value lies far from the magnitude its neighbours imply (a user p-y\n"
     "resistance against the overburden, a cap stiffness against the pile's own, a\n"
     "moment of inertia against the area). The block at the end of the input names\n"
     "its line, the ratio and the likely slip of unit.\n"
     ""},
    {Msg::summary_400, "summary_400", Message_Kind::Warning, -400, "**** Warning - Failure for One or More LRFD Load Cases ****",
     "\n"
     "{title}\n"
     "\n"
     "This warning message is provided to alert the user that one or more of \n"
     "LRFD load cases has overloaded the moment capacity of the pile."},
    {Msg::summary_3020, "summary_3020", Message_Kind::Warning, -3020, "**** Warning ****",
     "{title}\n"
     "\n"
     "The input value for friction angle is either smaller than 29 degrees or\n"
     "higher than 41 degrees and no value of k has been specified for a soil layer \n"
     "defined using the sand criteria. Program will assume an internal default value, \n"
     "for k, but the friction angle is outside the range of data available. \n"
     "Please check your input data for correctness.\n"
     ""},
    {Msg::summary_3030, "summary_3030", Message_Kind::Warning, -3030, "**** Warning ****",
     "{title}\n"
     "\n"
     "The input value for friction angle is either smaller than 29 degrees or\n"
     "higher than 41 degrees and no value of k has been specified for a soil layer \n"
     "defined using the API sand criteria. Program will assume an internal default value, \n"
     "for k, but the friction angle is outside the range of data available. \n"
     "Please check your input data for correctness.\n"
     ""},
    {Msg::summary_3041, "summary_3041", Message_Kind::Warning, -3041, "**** Warning ****",
     "\n"
     "{title}\n"
     "\n"
     "An unreasonable input value for shear strength has been specified for a soil\n"
     "defined using the soft clay criteria. The input value is greater than 1250 psf. \n"
     "Please check your input data for correctness.\n"
     ""},
    {Msg::summary_3042, "summary_3042", Message_Kind::Warning, -3042, "**** Warning ****",
     "\n"
     "{title}\n"
     "\n"
     "An unreasonable input value for shear strength has been specified for a soil\n"
     "defined using the soft clay criteria. The input value is greater than 59.85 kPa. \n"
     "Please check your input data for correctness.\n"
     ""},
    {Msg::summary_3051, "summary_3051", Message_Kind::Warning, -3051, "**** Warning ****",
     "\n"
     "{title}\n"
     "\n"
     "An unreasonable input value for shear strength has been specified for a layer.\n"
     "defined using the stiff clay with free water criteria. The input value is \n"
     "less than 500 psf. Please check your input data for correctness.\n"
     ""},
    {Msg::summary_3052, "summary_3052", Message_Kind::Warning, -3052, "**** Warning ****",
     "\n"
     "{title}\n"
     "\n"
     "An unreasonable input value for shear strength has been specified for a layer.\n"
     "defined using the stiff clay with free water criteria. The input value is \n"
     "greater than 8000 psf. Please check your input data for\n"
     "correctness.\n"
     ""},
    {Msg::summary_3053, "summary_3053", Message_Kind::Warning, -3053, "**** Warning ****",
     "\n"
     "{title}\n"
     "\n"
     "An unreasonable input value for shear strength has been specified for a layer.\n"
     "defined using the stiff clay with free water criteria. The input value is \n"
     "less than 23.94kPa. Please check your input data for correctness.\n"
     ""},
    {Msg::summary_3054, "summary_3054", Message_Kind::Warning, -3054, "**** Warning ****",
     "\n"
     "{title}\n"
     "\n"
     "An unreasonable input value for shear strength has been specified for a layer. \n"
     "defined using the stiff clay with free water criteria. The input value is \n"
     "greater than 383.04 kPa. Please check your input data for correctness.\n"
     ""},
    {Msg::summary_3061, "summary_3061", Message_Kind::Warning, -3061, "**** Warning ****",
     "\n"
     "{title}\n"
     "\n"
     "An unreasonable input value for shear strength has been specified for a layer. \n"
     "defined using the stiff clay without free water criteria. The input value is \n"
     "less than 500 psf. Please check your input data for correctness.\n"
     ""},
    {Msg::summary_3062, "summary_3062", Message_Kind::Warning, -3062, "**** Warning ****",
     "\n"
     "{title}\n"
     "\n"
     "An unreasonable input value for shear strength has been specified for a layer.\n"
     "defined using the stiff clay without free water criteria. The input value is \n"
     "greater than 8000 psf. Please check your input data for correctness.\n"
     ""},
    {Msg::summary_3063, "summary_3063", Message_Kind::Warning, -3063, "**** Warning ****",
     "\n"
     "{title}\n"
     "\n"
     "An unreasonable input value for shear strength has been specified for a layer.\n"
     "defined using the stiff clay without free water criteria. The input value is \n"
     "less than 23.94 kPa. Please check your input data for correctness.\n"
     ""},
    {Msg::summary_3064, "summary_3064", Message_Kind::Warning, -3064, "**** Warning ****",
     "\n"
     "{title}\n"
     "\n"
     "An unreasonable input value for shear strength has been specified for a layer.\n"
     "defined using the stiff clay without free water criteria. The input value is \n"
     "greater than 383.04 kPa. Please check your input data for correctness.\n"
     ""},
    {Msg::summary_3071, "summary_3071", Message_Kind::Warning, -3071, "**** Warning ****",
     "\n"
     "{title}\n"
     "\n"
     "An unreasonable input value for compressive strength has been specified\n"
     "for a soil defined using the weak rock criteria. The input value is less \n"
     "than 100 psi. Please check your input data for correctness.\n"
     ""},
    {Msg::summary_3072, "summary_3072", Message_Kind::Warning, -3072, "**** Warning ****",
     "\n"
     "{title}\n"
     "\n"
     "An unreasonable input value for unconfined compressive strength has been \n"
     "specified for a soil defined using the weak rock criteria. The input value\n"
     "is greater than 500 psi. Please check your input data for correctness.\n"
     ""},
    {Msg::summary_3073, "summary_3073", Message_Kind::Warning, -3073, "**** Warning ****",
     "\n"
     "{title}\n"
     "\n"
     "An unreasonable input value for unconfined compressive strength has been \n"
     "specified for a soil defined using the weak rock criteria. The input value\n"
     "is less than 689.5 kPa. Please check your input data for correctness.\n"
     ""},
    {Msg::summary_3074, "summary_3074", Message_Kind::Warning, -3074, "**** Warning ****",
     "\n"
     "{title}\n"
     "\n"
     "An unreasonable input value for unconfined compressive strength has been\n"
     "specified for a soil defined using the weak rock criteria. The input value\n"
     "is greater than 3447.5 kPa. Please check your input data for correctness.\n"
     ""},
    {Msg::summary_3090, "summary_3090", Message_Kind::Warning, -3090, "**** Warning - Possible Modelling Error ****",
     "\n"
     "{title}\n"
     "\n"
     "The normalized depth of a printed p-y curve of the hybrid model for liquefied \n"
     "sand is deeper than the maximum depth of 6.0 meters recommended by Rollins, \n"
     "et al. (2005). The curve is marked where it is printed.\n"
     ""},
    {Msg::summary_3101, "summary_3101", Message_Kind::Warning, -3101, kInputDataErrorTitle,
     "\n"
     "{title}\n"
     "\n"
     "Values entered for effective unit weights of soil were outside the limits of \n"
     "20 pcf to 140 pcf (3.15 kN/m3 to 22 kN/m3). The values and their layers are \n"
     "given with the soil layering input. This data may be erroneous. Please check \n"
     "your data.\n"
     ""},
    {Msg::summary_3102, "summary_3102", Message_Kind::Warning, -3102, kInputDataErrorTitle,
     "\n"
     "{title}\n"
     "\n"
     "Values entered for effective unit weight of rock were outside the limits of \n"
     "50 pcf to 150 pcf (7.9 kN/m3 to 23.6 kN/m3). The values and their layers are \n"
     "given with the soil layering input. This data may be erroneous. Please check \n"
     "your data.\n"
     ""},
    {Msg::summary_3103, "summary_3103", Message_Kind::Warning, -3103, "**** Warning ****",
     "\n"
     "{title}\n"
     "\n"
     "Values of effective unit weight cannot be checked because \n"
     "generic units have been selected.\n"
     ""},
    {Msg::summary_3261, "summary_3261", Message_Kind::Warning, -3261, "**** Warning ****",
     "\n"
     "{title}\n"
     "\n"
     "An unreasonable input value for shear strength has been specified for a layer.\n"
     "defined using the stiff clay without free water criteria using k.\n"
     "The input value is less than 500 psf.\n"
     "Please check your input data for correctness.\n"
     ""},
    {Msg::summary_3262, "summary_3262", Message_Kind::Warning, -3262, "**** Warning ****",
     "\n"
     "{title}\n"
     "\n"
     "An unreasonable input value for shear strength has been specified for a layer.\n"
     "defined using the stiff clay without free water criteria using k.\n"
     "The input value is greater than 8,000 psf.\n"
     "Please check your input data for correctness.\n"
     ""},
    {Msg::summary_3263, "summary_3263", Message_Kind::Warning, -3263, "**** Warning ****",
     "\n"
     "{title}\n"
     "\n"
     "An unreasonable input value for shear strength has been specified for a layer.\n"
     "defined using the stiff clay without free water criteria using k.\n"
     "The input value is less than 23.94 kPa.\n"
     "Please check your input data for correctness.\n"
     ""},
    {Msg::summary_3264, "summary_3264", Message_Kind::Warning, -3264, "**** Warning ****",
     "\n"
     "{title}\n"
     "\n"
     "An unreasonable input value for shear strength has been specified for a layer.\n"
     "defined using the stiff clay without free water criteria using k.\n"
     "The input value is greater than 383.04 kPa.\n"
     "Please check your input data for correctness.\n"
     ""},
    {Msg::summary_5501, "summary_5501", Message_Kind::Warning, -5501, "**** Warning - Possible Solution Error 5501 ****",
     "\n"
     "{title}\n"
     "\n"
     "The force and moment imbalances of a converged load case may be too large for \n"
     "a good solution. The imbalances are given after the results of the load case. \n"
     "Please examine the output for deflection, moment, shear force and number of \n"
     "iterations; if the shear force shows large changes, increase the number of \n"
     "pile increments and repeat the analysis.\n"
     ""},
    {Msg::summary_5502, "summary_5502", Message_Kind::Warning, -5502, "**** Warning - Pile-Head Stiffness Matrix Incomplete ****",
     "\n"
     "{title}\n"
     "\n"
     "A loading step of the pile-head stiffness computations had no solution, so the \n"
     "stiffnesses of that step and of the steps after it were not computed. The step \n"
     "is named in the report before the stiffness matrix.\n"
     ""},
    {Msg::summary_5503, "summary_5503", Message_Kind::Warning, -5503, "**** Warning - Input Beyond the Tables ****",
     "\n"
     "{title}\n"
     "\n"
     "More pile-head stiffness points, pushover steps or buckling loads were given \n"
     "than the tables hold. The analysis takes as many as the tables hold; the number \n"
     "given is named with the input data.\n"
     ""},
    // input reader
    {Msg::ignored_values, "ignored_values", Message_Kind::Warning, -382, "**** Warning - Input Values Ignored ****",
     "The line below holds values after the last value it is read for: \"{values}\" was ignored.\n"
     "A value of another criterion or type left on the line, or a value on the wrong line?\n"
     "Delete what the line does not need, or check the line's values against its section."},
    {Msg::option_line_skipped, "option_line_skipped", Message_Kind::Warning, -383,
     "**** Warning - Input Line Ignored ****",
     "The line below in OPTIONS is no option and was skipped.\n"
     "{cause}"},
    {Msg::soil_layer_gap, "soil_layer_gap", Message_Kind::Warning, -370, kInputDataErrorTitle,
     "\n"
     "{title}\n"
     "\n"
     "The top of soil layer {#layer}, at {top}, lies below the bottom of soil layer {#above}, at {bottom}.\n"
     "Soil layers follow one another without gaps: soil layer {#layer} is taken to begin at {bottom}.\n"
     "{+}\n"
     ""},
    {Msg::soil_layer_overlap, "soil_layer_overlap", Message_Kind::Warning, -381, kInputDataErrorTitle,
     "\n"
     "{title}\n"
     "\n"
     "The top of soil layer {#layer}, at {top}, lies above the bottom of soil layer {#above}, at {bottom}.\n"
     "Soil layers follow one another without overlapping: soil layer {#layer} is taken to begin at {bottom}.\n"
     "{+}\n"
     ""},
    // input reader (loads, LRFD, options, controls). More steps than the
    // tables hold are told under a heading of their own, which is no title
    // of a warning: the run goes on, with the warning counted.
    {Msg::kmatrix_points_beyond_table, "kmatrix_points_beyond_table", Message_Kind::Warning, -5503, "",
     "**** INPUT ERROR ****\n"
     "\n"
     "Problem:  The number of point for K matrix  = {#count} and exceeds the maximum of {#most}"},
    {Msg::pushover_steps_beyond_table, "pushover_steps_beyond_table", Message_Kind::Warning, -5503, "",
     "**** INPUT ERROR ****\n"
     "\n"
     "Problem:  The number of pushover steps = {#count} and exceeds the maximum of {#most}"},
    {Msg::buckling_steps_beyond_table, "buckling_steps_beyond_table", Message_Kind::Warning, -5503, "",
     "**** INPUT ERROR ****\n"
     "\n"
     "Problem:  The number of pile buckling steps = {#count} and exceeds the maximum of {#most}"},
    // input checks
    {Msg::ratio_out_of_proportion, "ratio_out_of_proportion", Message_Kind::Warning, -390,
     "**** Warning - Input Value Out of Proportion ****",
     "{where}:\n"
     "{proportion}\n"
     "{cause}"},
    {Msg::values_fit_other_units, "values_fit_other_units", Message_Kind::Warning, -386, kInputDataErrorTitle,
     "{#fit} of the {#out} input values outside their typical range lie inside the typical range of {other}.\n"
     "{@units} the file is read in {read}; were its values written in the other system? Then the units line "
     "should read \"{should}\".",
     {"units_line"}},
    // soil p-y curves
    // On the runtime-message file alone, where the warning arises.
    {Msg::reese_sand_friction_angle, "reese_sand_friction_angle", Message_Kind::Warning, -302, "**** Warning ****",
     "\n"
     "{title}\n"
     "\n"
     "An unreasonable value for friction angle was input for a Reese sand layer. \n"
     "The input value is either smaller than 20 degrees or higher than 48 degrees.\n"
     "The input data should be checked for correctness.\n"
     "\n"
     "The input value for friction angle was used in computations.\n"
     ""},
    // A node on a marked boundary between soil layers, in the load case that
    // shows it first; the raiser adds the input lines.
    {Msg::node_on_layer_boundary, "node_on_layer_boundary", Message_Kind::Warning, -388,
     "**** Warning - Possible Modelling Error ****",
     "\n"
     "{title}\n"
     "\n"
     "Node {#node} lies exactly on the boundary between soil layers {#upper} and {#lower}, at a depth of {depth},\n"
     "and takes soil layer {#lower} (a node on a boundary belongs to the lower layer).\n"
     "The soil modulus differs markedly across the boundary: {modulus_above} at node {#node_above} (layer "
     "{#upper}),\n"
     "{modulus_below} at node {#node} (layer {#lower}), in the first load case that shows it.\n"
     "The results depend on where the nodes fall: with node {#node} in soil layer {#upper} instead,\n"
     "{effect}\n"
     "To move the nodes off the boundary, give a number of pile increments that puts none on it\n"
     "(such as {#fewer} or {#more} for {#increments}) and compare the results.\n"
     "{+}\n"
     ""},
    // The same on the grids of a pile-length study: the raiser adds the
    // lengths, the numbers of increments to try and the input lines.
    {Msg::study_nodes_on_layer_boundaries, "study_nodes_on_layer_boundaries", Message_Kind::Warning, -388,
     "**** Warning - Possible Modelling Error ****",
     "\n"
     "{title}\n"
     "\n"
     "In the pile-length study of load case {#case}, a node lies exactly on the boundary between two soil layers\n"
     "whose soil modulus differs markedly there, and takes the lower layer (a node on a boundary\n"
     "belongs to the lower layer), at these pile lengths:\n"
     "{+}\n"
     "The study's results at these lengths depend on where the nodes fall.\n"
     "{+}\n"
     "{+}\n"
     ""},
};
// clang-format on

constexpr bool Rows_Follow_Their_Names() {
    // Compares each row's id with its place in the array. If row 5 held the sixth name, the test
    // would fail at i = 5 and the build would stop.
    for (std::size_t i = 0; i < std::size(kMessageRows); ++i)
        if (static_cast<std::size_t>(kMessageRows[i].id) != i) return false;
    // Reached when no row is out of place; the function runs at compile time, so the check costs
    // the program nothing.
    return true;
}
// A new message therefore goes to the same place in Msg and in kMessageRows, and a moved one has
// to be moved in both.
static_assert(Rows_Follow_Their_Names(), "a row of the message table out of the order of Msg");

// Uses the name's value as the index, without a search, which holds because of the check above.
// The row is returned by reference and lives as long as the program.
constexpr const Message_Row& Message_Row_Of(Msg id) { return kMessageRows[static_cast<std::size_t>(id)]; }

// Gives the kinds as words for use outside the enum; a changed word would break those who compare
// it.
constexpr std::string_view Message_Kind_Name(Message_Kind kind) {
    // No default label, so a compiler that checks switches can point to a kind added without its
    // word.
    switch (kind) {
        case Message_Kind::Input_Error: return "input_error";
        case Message_Kind::Runtime_Error: return "runtime_error";
        case Message_Kind::Warning: return "warning";
        case Message_Kind::Note: return "note";
    }
    // Reached only for a value that is none of the four kinds; it gives the function a result on
    // every path.
    return "note";
}

}  // namespace korva
