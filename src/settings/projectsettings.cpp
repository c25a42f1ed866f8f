/*
 * Loads the project settings into a form, edits the form's dimmer and group lists, and stores the
 * form back into the project's globals and tables. LoadProjectPropForm yields the values to edit,
 * and a second, untouched copy serves as the `loaded` baseline. RemovalQuestion compares the two
 * and the live tables before anything is stored, and ApplyProjectPropForm then writes in numbered
 * steps. Many steps compare form text with baseline text, so a value that was rounded or replaced
 * for display is not written back unless it was edited. The pointer arrays tie form positions to
 * settings, which makes their order part of the contract.
 */
#include "settings/projectsettings.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include "base/vberror.h"
#include "base/vbformat.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/preferences_properties.h"
#include "model/sheets_layers.h"
#include "platform/strings/resourcestrings.h"
#include "platform/ui/userinterface.h"
#include "settings/settingstext.h"

namespace {

using DisplayPrefs = DisplayPreferencesRecord;

// Position i here belongs to projectTexts[i] in the form and to kProjectTextLabels[i]; an entry
// moved in one place only would show and store a text under the wrong label.
std::string* const kTextSettings[14] = {&PRODUCTION,
                                        &area_state::projectProperties.PRODUCTION_DATE,
                                        &area_state::projectProperties.VENUE,
                                        &area_state::projectProperties.PRODUCTION_PRODUCER,
                                        &area_state::projectProperties.DIRECTOR,
                                        &area_state::projectProperties.DESIGNER,
                                        &area_state::projectProperties.DESIGNER_SOUND,
                                        &area_state::projectProperties.DESIGNER_SET,
                                        &area_state::projectProperties.DESIGNER_COSTUME,
                                        &area_state::projectProperties.CHOREOGRAPHER,
                                        &area_state::projectProperties.PRODUCTION_CREDITS,
                                        &area_state::projectProperties.PRODUCTION_DESCRIPTION,
                                        &area_state::projectProperties.PRODUCTION_OVERVIEW,
                                        &PRODUCTION_NOTES};

// The order is that of the form's colors array and of the label arrays further down; entries 4 and
// 5, for instance, are the pre-hung instrument and the instrument fill.
uint32_t* const kColorSettings[6] = {&GridColor,
                                     &area_state::projectPreferences.MoveColor,
                                     &area_state::projectPreferences.SheetOutlineColor,
                                     &area_state::projectPreferences.BackGrndColor3D,
                                     &area_state::projectPreferences.PreHungInstrumentColor,
                                     &InstrumentFillColor};
// Position 2 is the cable font, which ApplyProjectPropForm treats specially by number: an empty
// name is skipped there, and a change is passed on to the cables.
std::string* const kFontNameSettings[5] = {&FONTINST, &area_state::projectPreferences.FONTPIPE,
                                           &area_state::projectPreferences.FONTCIRCUIT,
                                           &area_state::projectPreferences.FONTLINE, &FONTREPORT};
// The order carries rules in ApplyProjectPropForm: positions 0 to 4 are capped at 36, position 2
// must be above 0, and the sizeNames array there labels the same seven positions.
float* const kFontSizeSettings[7] = {&FONTINSTSIZE,
                                     &area_state::projectPreferences.FONTPIPESIZE,
                                     &area_state::projectPreferences.FONTCIRCUITSIZE,
                                     &area_state::projectPreferences.FONTLINESIZE,
                                     &area_state::projectPreferences.REPORTFONTSIZEHEADER,
                                     &area_state::projectPreferences.REPORTFONTSIZETITLE,
                                     &REPORTFONTSIZEBODY};
int16_t* const kDefaultLayerSettings[4] = {&DefaultLayerLegend, &DefaultLayerInst,
                                           &DefaultLayerDistro, &DefaultLayerPipe};

int32_t Whole(const std::string& text) {
    return vb::CLng(vb::Val(text));
}

// The flag is only ever raised, so one variable can collect the outcome of many calls. Target and
// value must have exactly the same type for T to be deduced, which is why some callers cast the
// value first.
template <class T>
void Store(T& target, const T& value, bool& changed) {
    if (target == value) return;
    target = value;
    changed = true;
}

// Runs one store step under the window's error trap: an error shows the
// context, two blanks and its description, and OK goes on.
void Step(const std::string& context, const std::function<void()>& step) {
    // Only VbError is caught; other exceptions pass through. The rest of a failing step is
    // skipped, but whatever it wrote before the error stays written.
    try {
        step();
    } catch (const VbError& error) {
        MsgBox(context + "  " + error.Description(), vbOKOnly);
    }
}

int32_t UpperOf(const VbArray<Dimmer>& t) {
    return t.IsCreated() ? t.UBound() : 0;
}

// Compares the numbers in the live table with those in the form, so it has to run before the table
// is rewritten. With dimmers 1, 2, 3 in the table and 1, 2 in the form the result is {3};
// renumbering 3 to 7 also makes 3 a removed number. Table rows numbered 0 are ignored.
std::set<int16_t> RemovedDimmerNumbers(const ProjectPropForm& form) {
    std::set<int16_t> kept;
    for (const DimmerRow& row : form.dimmers) kept.insert(vb::CInt(vb::Val(row[0])));
    std::set<int16_t> removed;
    for (int32_t i = 1; i <= UpperOf(Dimmers); ++i)
        if (Dimmers(i).Number != 0 && !kept.count(Dimmers(i).Number))
            removed.insert(Dimmers(i).Number);
    return removed;
}

int32_t PatchedInstruments(const std::set<int16_t>& removed) {
    int32_t n = 0;
    if (removed.empty() || !Instruments.IsCreated()) return 0;
    for (int32_t i = 1; i <= Instruments.UBound(); ++i) {
        const Instrument& unit = Instruments(i);
        if (unit.Flag != 0) continue;
        for (int c = 1; c <= kInstrumentCircuits; ++c)
            if (removed.count(unit.DimmerNumber(c))) {
                ++n;
                // Leaving the inner loop here counts an instrument once, even when several of its
                // circuits use removed dimmers.
                break;
            }
    }
    return n;
}

// Only live circuits with a page above 0 count as placed. For a count of 40 and a table of 50,
// rows 41 to 50 are examined; the lower bound of 1 covers a negative count.
int32_t PlacedCircuitsAbove(int32_t count) {
    if (!Circuits.IsCreated()) return 0;
    int32_t n = 0;
    for (int32_t i = std::max(count + 1, 1); i <= Circuits.UBound(); ++i)
        if (Circuits(i).Flag == 0 && Circuits(i).Page > 0) ++n;
    return n;
}

}  // namespace

// Each row sets exactly one of its last two pointers: a global setting, or a field of the display
// preferences record. PreferenceSetting depends on that. Where the first number is 0, the literal
// text beside it is filled in instead. The row's position is also its index in the form's checks,
// for loading and storing alike.
const std::array<PreferenceCheck, kPreferenceChecks> kPreferenceCheckTable = {{
    {"GelCol", 3251, "", 0, "", &area_state::projectPreferences.SHOWNOCOLOR, nullptr},
    {"AliasColor", 3252, "", 0, "", &area_state::projectPreferences.SHOWCOLORALIAS, nullptr},
    {"onPipePrompt", 3281, "", 3281, "", nullptr, &DisplayPrefs::NOTONPIPE},
    {"AttrPrompt", 3253, "", 0, "", &area_state::projectPreferences.ATTRIBUTEPROMPT, nullptr},
    {"TrimPrompt", 3278, "", 3279, "", &area_state::projectPreferences.TRIMHGTPROMPT, nullptr},
    {"Focus_Prompt", 0, "Prompt for Purpose on Focus", 0,
     "Prompt for Instrument Purpose when adding Focus Point",
     &area_state::projectPreferences.FOCUSPROMPT, nullptr},
    {"AutoRenumberMode0", 3254, "", 0, "", &area_state::projectPreferences.RENUMBERRL, nullptr},
    {"AutoRenumberMode1", 3255, "", 0, "", &area_state::projectPreferences.RENUMBERBT, nullptr},
    {"AlignedInstruments", 3256, "", 0, "", &area_state::projectPreferences.AlignInstruments,
     nullptr},
    {"AlignedGraphicText", 3257, "", 0, "", &area_state::projectPreferences.AlignGraphicText,
     nullptr},
    {"RotateInstAttrText", 3198, "", 0, "", &area_state::projectPreferences.NoInstAttrRotation,
     nullptr},
    {"ColorInstruments", 3263, "", 3264, "", &area_state::projectPreferences.ShowInstrumentsColored,
     nullptr},
    {"HideDMXEndAddress", 0, "Hide DMX end address in Drawing attributes for DMX Instruments", 0,
     "", nullptr, &DisplayPrefs::ShowDMXEndAddr},
    {"HideDMXEndAddressReports", 0, "Hide DMX end address in Reports for DMX Instruments", 0, "",
     nullptr, &DisplayPrefs::ShowDMXEndAddrRpt},
    {"HidePipeTrim", 0, "Hide the Lighting Position Trim Height on Reports", 0, "", nullptr,
     &DisplayPrefs::HidePipeTrimRpt},
    {"HidePipeWeight", 0, "Hide the Lighting Position Weight on Reports", 0, "", nullptr,
     &DisplayPrefs::HidePipeWeightRpt},
    {"ClearPipe", 3265, "", 3266, "", &area_state::projectPreferences.ClearPipeUnderInstruments,
     nullptr},
    {"AutoSaveBackup", 3258, "", 3267, "", &area_state::projectPreferences.AutoSave, nullptr},
    {"ReportPageBreak", 3284, "", 3285, "", nullptr, &DisplayPrefs::ReportPageBreakOnNewPosition},
    {"Hide3DStage", 3286, "", 3287, "", nullptr, &DisplayPrefs::Show3DFloor},
    {"Render3D", 0, "Use OpenGL if available", 0, "", nullptr, &DisplayPrefs::Render3D},
    {"useUSITTnotation", 0, "Use USITT Notation", 0, "", nullptr, &DisplayPrefs::ShowUSITT},
}};

// Returns a reference to the stored setting, so the same lookup serves reading in
// LoadProjectPropForm and writing in ApplyProjectPropForm. Rows without a global use the record at
// index 1.
int16_t& PreferenceSetting(const PreferenceCheck& check) {
    return check.global ? *check.global : DisplayPreferences(1).*check.field;
}

const std::array<const char*, 14> kProjectTextLabels = {"Production Name:",
                                                        "Production Date(s):",
                                                        "Venue:",
                                                        "Producer:",
                                                        "Director:",
                                                        "Lighting Designer:",
                                                        "Sound Designer:",
                                                        "Set Designer:",
                                                        "Costume Designer:",
                                                        "Choreographer:",
                                                        "Credits:",
                                                        "Description:",
                                                        "Overview:",
                                                        "Notes:"};
const std::array<int, 6> kColorBoxIndex = {6, 7, 9, 0, 1, 2};
// A 0 marks a label without a resource id; its text stands at the same position in kColorLabels.
const std::array<int32_t, 6> kColorLabelIds = {3161, 3162, 3163, 3176, 0, 0};
const std::array<const char*, 6> kColorLabels = {
    "", "", "", "", "Pre Hung Instrument", "Instrument Fill Color"};

// Text without a leading number counts as 0. With limits 1 to 32000 and replacement "1", both "0"
// and "abc" give "1", while "48" comes back unchanged.
std::string ControlBoxText(const std::string& text, int32_t lo, int32_t hi,
                           const std::string& replacement) {
    const double value = LeadingNumber(text).value_or(0.0);
    return value < lo || value > hi ? replacement : text;
}

// Reads the settings without changing them. The result is suited both for editing and as the
// baseline, because two calls with no change in between produce the same texts.
ProjectPropForm LoadProjectPropForm() {
    ProjectPropForm form;
    for (int i = 0; i < kPreferenceChecks; ++i)
        form.checks[static_cast<size_t>(i)] =
            PreferenceSetting(kPreferenceCheckTable[static_cast<size_t>(i)]) != 0 ? 1 : 0;
    form.noColor = NOCOLOR;
    // The text has at most two decimals. A stored 0.125 is still kept exactly when the box is left
    // alone, since ApplyProjectPropForm compares the texts and not the numbers.
    form.selectDistance = vb::Format(FindWidth, "0.##");
    // A missing or empty channel table shows as "1". The baseline holds the same "1", so leaving
    // the box alone does not create a channel.
    form.maxChannels =
        ControlBoxText(std::to_string(Channels.IsCreated() ? Channels.UBound() : 0), 1, 32000, "1");
    form.numDMXBuses = ControlBoxText(std::to_string(NumDMXBus), 1, 32000, "1");
    form.numCircuits = ControlBoxText(std::to_string(CIRCUITMAX), 1, 32000, "1");
    form.circuitLoad = ControlBoxText(std::to_string(CIRCUITMAXLOAD), 1, 10000, "1200");
    form.circuitType = CIRCUITTYPE;
    for (int32_t i = 1; i <= UpperOf(Dimmers); ++i)
        form.dimmers.push_back(
            {std::to_string(Dimmers(i).Number), Dimmers(i).Rack, std::to_string(Dimmers(i).Load)});
    // With no stored groups the form still offers one named row, in line with DeleteGroupRow,
    // which refuses to remove the last one. That row is stored only if the list is edited.
    if (!GroupNames.IsCreated() || GroupNames.UBound() < 1) {
        form.groupNames.push_back(GetResourceText(628) + " 1");
    } else {
        for (int32_t i = 1; i <= GroupNames.UBound(); ++i) form.groupNames.push_back(GroupNames(i));
    }
    for (int i = 0; i < 4; ++i)
        form.defaultLayers[static_cast<size_t>(i)] = *kDefaultLayerSettings[i];
    for (int i = 0; i < 6; ++i) form.colors[static_cast<size_t>(i)] = *kColorSettings[i];
    for (int i = 0; i < 5; ++i) form.fontNames[static_cast<size_t>(i)] = *kFontNameSettings[i];
    for (int i = 0; i < 7; ++i)
        form.fontSizes[static_cast<size_t>(i)] = vb::CStr(*kFontSizeSettings[i]);
    for (int i = 0; i < 14; ++i) form.projectTexts[static_cast<size_t>(i)] = *kTextSettings[i];
    form.pendingImageText = ProductionImageText;
    form.pendingImageRatio = PRODUCTION_IMAGESIZERATIO;
    form.pendingImageFile = PRODUCTION_IMAGEFILENAME;
    return form;
}

// Rows count from 1 and columns from 0 (number, rack, load). The value comes from the cell where
// the selection began, so a selection drawn upwards copies its bottom row to the rows above.
void FillDownDimmers(std::vector<DimmerRow>& rows, int row, int col, int rowSel, int colSel) {
    if (row <= 0 || row > static_cast<int>(rows.size())) return;
    int c1 = std::min(col, colSel), c2 = std::max(col, colSel);
    // A selection touching the number or rack column shrinks to the rack column alone, so dimmer
    // numbers are not overwritten. Columns 0 to 2 selected together fill only column 1.
    if (c1 <= 1) c1 = c2 = 1;
    const std::string value = rows[static_cast<size_t>(row - 1)][static_cast<size_t>(c1)];
    const int last = std::min(std::max(row, rowSel), static_cast<int>(rows.size()));
    for (int r = std::max(std::min(row, rowSel), 1); r <= last; ++r)
        for (int c = c1; c <= c2; ++c)
            rows[static_cast<size_t>(r - 1)][static_cast<size_t>(c)] = value;
}

// Counts on from the cell where the selection began, in the direction it was drawn. If row 2 holds
// 5 and the selection ends at row 4, the cells become 5, 6, 7; drawn from row 4 up to row 2, row 4
// keeps 5 and row 2 gets 7.
void FillSeriesDimmers(std::vector<DimmerRow>& rows, int row, int col, int rowSel, int colSel) {
    if (row <= 0 || row > static_cast<int>(rows.size())) return;
    int c1 = std::min(col, colSel), c2 = std::max(col, colSel);
    if (c1 <= 1) c1 = c2 = 1;
    int32_t n = Whole(rows[static_cast<size_t>(row - 1)][static_cast<size_t>(c1)]);
    const int step = row < rowSel ? 1 : -1;
    // The loop ends only when r equals rowSel, so the end must be an existing row; otherwise r
    // would run past the list.
    rowSel = std::clamp(rowSel, 1, static_cast<int>(rows.size()));
    for (int r = row;; r += step) {
        for (int c = c1; c <= c2; ++c)
            rows[static_cast<size_t>(r - 1)][static_cast<size_t>(c)] = std::to_string(n++);
        if (r == rowSel) break;
    }
}

// Takes the bounds in either order and cuts them to the existing rows; a range wholly outside the
// list deletes nothing.
void DeleteDimmerRows(std::vector<DimmerRow>& rows, int top, int bottom) {
    const int count = static_cast<int>(rows.size());
    if (top > bottom) std::swap(top, bottom);
    top = std::max(top, 1);
    bottom = std::min(bottom, count);
    if (top > bottom) return;
    const int w = bottom - top + 1;
    // Only rack and load move up, while the numbers in column 0 stay put. Deleting rows 2 and 3 of
    // five dimmers numbered 1 to 5 moves the data of 4 and 5 to 2 and 3 and leaves numbers 1 to 3,
    // so RemovedDimmerNumbers then reports 4 and 5.
    for (int i = bottom + 1; i <= count; ++i) {
        rows[static_cast<size_t>(i - w - 1)][1] = rows[static_cast<size_t>(i - 1)][1];
        rows[static_cast<size_t>(i - w - 1)][2] = rows[static_cast<size_t>(i - 1)][2];
    }
    rows.resize(static_cast<size_t>(count - w));
}

// Numbers follow the list length, read anew for each row: adding 3 to a list of 48 gives 49, 50
// and 51, whatever numbers the earlier rows carry. A count of 0 or less adds nothing.
void AddDimmerRack(std::vector<DimmerRow>& rows, int count, const std::string& rack,
                   int16_t wattage) {
    for (int i = 0; i < count; ++i)
        rows.push_back({std::to_string(rows.size() + 1), rack, std::to_string(wattage)});
}

void AddGroupRow(std::vector<std::string>& names) {
    names.push_back(std::to_string(names.size() + 1));
}

void DeleteGroupRow(std::vector<std::string>& names, int row) {
    // At least one group always remains, and a row outside the list is ignored.
    if (row < 1 || row > static_cast<int>(names.size()) || names.size() < 2) return;
    names.erase(names.begin() + (row - 1));
}

// Only asks and changes nothing. It must run before ApplyProjectPropForm, because it counts
// against the live tables, which afterwards match the form. An empty result means there is nothing
// to confirm.
std::string RemovalQuestion(const ProjectPropForm& form, const ProjectPropForm& loaded) {
    std::string question;
    if (form.dimmers != loaded.dimmers) {
        const int32_t units = PatchedInstruments(RemovedDimmerNumbers(form));
        if (units > 0)
            question += std::to_string(units) +
                        " instrument(s) are patched to dimmers that are removed; they will be "
                        "unpatched.";
    }
    if (form.numCircuits != loaded.numCircuits) {
        const int32_t placed = PlacedCircuitsAbove(Whole(form.numCircuits));
        if (placed > 0) {
            if (!question.empty()) question += " ";
            question += std::to_string(placed) + " placed circuit(s) lie above circuit " +
                        std::to_string(Whole(form.numCircuits)) + " and will be removed.";
        }
    }
    return question.empty() ? question : question + " Continue?";
}

// With keepRemoved true the whole dimmer step is skipped, including edits and added rows, and the
// circuit table may grow but not shrink; the other steps run as usual. The steps are independent,
// so an error reported in one does not stop the later ones, and true can be returned even after an
// error message.
bool ApplyProjectPropForm(const ProjectPropForm& form, const ProjectPropForm& loaded,
                          bool keepRemoved) {
    bool changed = false;
    // 1. Channels: resized and numbered when the count changed.
    Step("Max Channels '" + form.maxChannels + "' is an incorrect entry", [&] {
        const int32_t n = Whole(form.maxChannels);
        if (form.maxChannels == loaded.maxChannels) return;
        // The typed text can differ while the number does not, as with "048" for 48; the channels
        // then keep their present numbering.
        if (Channels.IsCreated() && Channels.UBound() == n) return;
        if (n < 0) throw VbError::SubscriptOutOfRange();
        Channels.ReDimPreserve(n);
        // Every channel is renumbered from 1 to n, not only the added ones, so a changed count
        // replaces existing channel numbers.
        for (int32_t i = 1; i <= n; ++i) Channels(i).Number = std::to_string(i);
        changed = true;
    });
    // 2. DMX buses.
    Step("Max Channels '" + form.maxChannels + "' is an incorrect entry", [&] {
        if (form.numDMXBuses != loaded.numDMXBuses)
            Store(NumDMXBus, vb::CInt(vb::Val(form.numDMXBuses)), changed);
    });
    // 3. Dimmers from the grid.
    if (form.dimmers != loaded.dimmers && !keepRemoved) {
        // Must be worked out before the table is resized and refilled, since it needs the old
        // dimmer numbers.
        const std::set<int16_t> removed = RemovedDimmerNumbers(form);
        const int32_t m = static_cast<int32_t>(form.dimmers.size());
        Dimmers.ReDimPreserve(m);
        double highestRack = 0;
        int32_t greatestLoad = 0;
        for (int32_t r = 1; r <= m; ++r) {
            const DimmerRow& row = form.dimmers[static_cast<size_t>(r - 1)];
            // Number and rack are stored before the rack is checked. A rack such as "A" is
            // therefore kept but reported, and it does not take part in the highest rack. The load
            // has its own step, so this error does not prevent it from being stored.
            Step("Dimmer " + std::to_string(r) + "' has an incorrect entry", [&] {
                Dimmers(r).Number = vb::CInt(vb::Val(row[0]));
                Dimmers(r).Rack = row[1];
                const auto rack = LeadingNumber(row[1]);
                if (!rack) throw VbError::TypeMismatch();
                highestRack = std::max(highestRack, *rack);
            });
            Step("Dimmer " + std::to_string(r) + "' has an incorrect entry", [&] {
                Dimmers(r).Load = vb::CInt(vb::Val(row[2]));
                greatestLoad = std::max<int32_t>(greatestLoad, Dimmers(r).Load);
            });
        }
        // The highest rack and greatest load found in the grid become the project values; if none
        // is above 0, 1 and 2400 are used.
        MAXPACKS = highestRack > 0 ? vb::CInt(highestRack) : 1;
        DIMMERMAXLOAD = greatestLoad > 0 ? static_cast<int16_t>(greatestLoad) : 2400;
        if (!removed.empty() && Instruments.IsCreated())
            for (int32_t i = 1; i <= Instruments.UBound(); ++i)
                for (int c = 1; c <= kInstrumentCircuits; ++c)
                    if (removed.count(Instruments(i).DimmerNumber(c)))
                        Instruments(i).DimmerNumber(c) = 0;
        changed = true;
    }
    // 4. Circuits: the table follows the count; the default load and style go
    // to every circuit only when they were changed here.
    Step("Number of Circuits '" + form.numCircuits + "' is an incorrect entry", [&] {
        if (form.numCircuits == loaded.numCircuits && form.circuitLoad == loaded.circuitLoad &&
            form.circuitType == loaded.circuitType)
            return;
        const int32_t old = Circuits.IsCreated() ? Circuits.UBound() : 0;
        int32_t n = Whole(form.numCircuits);
        // Keeps the rows above the typed count: with 50 circuits and 40 typed, n goes back to 50
        // and the table is not resized.
        if (keepRemoved && n < old) n = old;
        if (n != old) {
            Circuits.ReDimPreserve(n);
            for (int32_t i = old + 1; i <= n; ++i) Circuits(i).Number = std::to_string(i);
            changed = true;
        }
        const bool defaults =
            form.circuitLoad != loaded.circuitLoad || form.circuitType != loaded.circuitType;
        const int16_t load = vb::CInt(vb::Val(form.circuitLoad));
        for (int32_t i = 1; i <= n; ++i) {
            // Added circuits always receive the load and type. Existing ones keep their own values
            // unless one of the two defaults was edited, in which case both are written to every
            // circuit.
            if (!defaults && i <= old) continue;
            Store(Circuits(i).Load, load, changed);
            Store(Circuits(i).Type, form.circuitType, changed);
        }
        if (form.numCircuits != loaded.numCircuits)
            Store(CIRCUITMAX, static_cast<int16_t>(n), changed);
        if (form.circuitLoad != loaded.circuitLoad) Store(CIRCUITMAXLOAD, load, changed);
        if (form.circuitType != loaded.circuitType) Store(CIRCUITTYPE, form.circuitType, changed);
        // Comes after CIRCUITMAX is stored, because a count larger than the shrunken table is
        // replaced by that value.
        if (Circuits.UBound() < CircuitCount)
            Store(CircuitCount, static_cast<int32_t>(CIRCUITMAX), changed);
    });
    // 5. Selection distance, 0.01 to 1 feet.
    if (form.selectDistance != loaded.selectDistance) {
        // The whole text must be one number: "0.2.3" keeps the distance as it was.
        const std::string text = vb::Trim(form.selectDistance);
        // The number is held to the limits without a message: "2" is stored as 1 and "0" as 0.01.
        if (const auto value = LeadingNumber(text); value && vb::IsNumeric(text)) {
            Store(FindWidth, std::clamp(static_cast<float>(*value), 0.01F, 1.0F), changed);
        } else {
            // The distance as it was, still held to 0.01 to 1.
            MsgBox("Selection Distance is incorrect format! Must be between .01 and 1", vbOKOnly);
            Store(FindWidth, std::clamp(FindWidth, 0.01F, 1.0F), changed);
        }
    }
    Step("System Preference Settings", [&] {
        // 6. The check boxes (the automatic backup last, step 15) and the no-gel text.
        for (int i = 0; i < kPreferenceChecks; ++i) {
            const int16_t state = form.checks[static_cast<size_t>(i)];
            int16_t& setting = PreferenceSetting(kPreferenceCheckTable[static_cast<size_t>(i)]);
            // Compares on and off, not the numbers. A stored -1 was loaded as 1 and stays -1 while
            // the box remains ticked.
            if ((setting != 0) != (state != 0)) Store(setting, state, changed);
        }
        Store(NOCOLOR, form.noColor, changed);
    });
    Step("System Preference Settings", [&] {
        // 8. Group names.
        if (form.groupNames == loaded.groupNames) return;
        // The old names need not be preserved, because the loop below fills every element from the
        // form; the list counts from 0 and the table from 1.
        GroupNames.ReDim(static_cast<int32_t>(form.groupNames.size()));
        for (size_t i = 0; i < form.groupNames.size(); ++i)
            GroupNames(static_cast<int32_t>(i + 1)) = form.groupNames[i];
        changed = true;
    });
    Step("System Preference Settings", [&] {
        // 9, 10. Default layers and colours.
        for (int i = 0; i < 4; ++i)
            Store(*kDefaultLayerSettings[i], form.defaultLayers[static_cast<size_t>(i)], changed);
        for (int i = 0; i < 6; ++i)
            Store(*kColorSettings[i], form.colors[static_cast<size_t>(i)], changed);
    });
    // 11. Fonts: sizes of the first five rows at most 36; an empty cable font keeps its name.
    for (int i = 0; i < 5; ++i) {
        const std::string& name = form.fontNames[static_cast<size_t>(i)];
        if (i == 2 && name.empty()) continue;
        Store(*kFontNameSettings[i], name, changed);
    }
    const char* const sizeNames[7] = {"Instruments",
                                      "Rigging",
                                      "Cable",
                                      "Lines",
                                      "Report Project Text Size",
                                      "Report Name Text",
                                      "Report Body Text Size"};
    for (int i = 0; i < 7; ++i) {
        const std::string& text = form.fontSizes[static_cast<size_t>(i)];
        if (text == loaded.fontSizes[static_cast<size_t>(i)]) continue;
        const auto value = LeadingNumber(text);
        // Unreadable text is reported together with the stored size, which stays in force, and the
        // remaining sizes are still handled.
        if (!value) {
            ReportNotANumber(sizeNames[i], text, vb::CStr(*kFontSizeSettings[i]));
            continue;
        }
        float size = static_cast<float>(*value);
        // "48" is stored as 36 for the first five sizes, but as 48 for the report name and report
        // body.
        if (i < 5 && size > 36.0F) size = 36.0F;
        if (i == 2 && size <= 0.0F) continue;
        Store(*kFontSizeSettings[i], size, changed);
    }
    // 12, 13. Production texts and image.
    for (int i = 0; i < 14; ++i)
        Store(*kTextSettings[i], form.projectTexts[static_cast<size_t>(i)], changed);
    Store(PRODUCTION_IMAGEFILENAME, form.pendingImageFile, changed);
    Store(PRODUCTION_IMAGESIZERATIO, form.pendingImageRatio, changed);
    Store(ProductionImageText, form.pendingImageText, changed);
    // 14. Every cable's label in the cable font.
    if (Cables.IsCreated())
        for (int32_t i = 1; i <= Cables.UBound(); ++i) {
            Cable& cable = Cables(i);
            if (cable.LabelFont == FONTCIRCUIT && cable.LabelSize == FONTCIRCUITSIZE) continue;
            // Cables with a font of their own are left alone unless the cable font name or size
            // was edited here; after such an edit every cable that differs takes the common font
            // and size.
            if (form.fontNames[2] == loaded.fontNames[2] &&
                form.fontSizes[2] == loaded.fontSizes[2])
                continue;
            cable.LabelFont = FONTCIRCUIT;
            cable.LabelSize = FONTCIRCUITSIZE;
            changed = true;
        }
    return changed;
}

// Shrinks a picture to fit and centres it, keeping its proportions; a smaller picture is not
// enlarged. For 400 x 300 in a box of 200 x 100, the width step gives 200 x 150 and the height
// step about 133.3 x 100, placed about 33.3 from the left. The second step can only reduce the
// width, so the first limit still holds.
FittedPicture FitPictureInBox(float w, float h, float boxWidth, float boxHeight) {
    if (w > boxWidth && w > 0) {
        h = h * boxWidth / w;
        w = boxWidth;
    }
    if (h > boxHeight && h > 0) {
        w = w * boxHeight / h;
        h = boxHeight;
    }
    return {(boxWidth - w) / 2, (boxHeight - h) / 2, w, h};
}

// Both sides are rounded to whole units before dividing, and the quotient to two decimals: 133.3 x
// 100 becomes 133 / 100, or 1.33. A height that rounds to 0 gives 1, which avoids a division by
// zero.
float ProductionImageRatio(const FittedPicture& fitted) {
    const double w = std::round(fitted.width);
    const double h = std::round(fitted.height);
    if (h <= 0) return 1.0F;
    return static_cast<float>(std::round(w / h * 100.0) / 100.0);
}
