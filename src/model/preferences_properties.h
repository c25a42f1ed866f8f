#pragma once
// The production texts of the design (project properties): what the title
// block, the reports and the cloud page print. Globals of their documented
// names, stored trimmed in the PREFERENCES section under the same keys.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/fieldkeys.h"

extern std::string& VENUE;
extern std::string& PRODUCTION;  // "New Production" when a design has none
extern std::string& DESIGNER;
extern std::string& DIRECTOR;
extern std::string& DRAFTSMAN;
extern std::string& TBLOCKKUSERLABEL;  // user label line of the title block
extern std::string& PRODUCTION_DATE;
extern std::string& PRODUCTION_OVERVIEW;
extern std::string& PRODUCTION_NOTES;
extern std::string& PRODUCTION_IMAGEFILENAME;
extern float& PRODUCTION_IMAGESIZERATIO;
// The production picture as Base64 text, with its line breaks.
extern std::string& ProductionImageText;
extern std::string& PRODUCTION_CREDITS;
extern std::string& PRODUCTION_DESCRIPTION;
extern std::string& PRODUCTION_PRODUCER;
extern std::string& DESIGNER_SOUND;
extern std::string& DESIGNER_SET;
extern std::string& DESIGNER_COSTUME;
extern std::string& CHOREOGRAPHER;
extern std::string& CLOUDPROJECTID;

// The group the production text keys are declared over.
struct ProjectProperties {};

// Keys of the production texts in the PREFERENCES section, in write order.
// The picture text is stored as "PRODUCTION_ImageLines" and one key
// "PRODUCTION_ImageLine<i>" per line, split at its line breaks; reading
// joins the trimmed lines without separators.
extern const std::span<const FieldKey<ProjectProperties>> kProjectPropertyKeys;

// The lines the picture text is stored as: split at every carriage return
// (a line feed right after it belongs to the break), each line trimmed.
// An empty text gives no line.
std::vector<std::string> SplitImageTextLines(std::string_view text);

// The values above, each with its start value; the names above refer into the running one.
struct ProjectPropertiesState {
    std::string VENUE;
    std::string PRODUCTION;
    std::string DESIGNER;
    std::string DIRECTOR;
    std::string DRAFTSMAN;
    std::string TBLOCKKUSERLABEL;
    std::string PRODUCTION_DATE;
    std::string PRODUCTION_OVERVIEW;
    std::string PRODUCTION_NOTES;
    std::string PRODUCTION_IMAGEFILENAME;
    float PRODUCTION_IMAGESIZERATIO = 1.0f;
    std::string ProductionImageText;
    std::string PRODUCTION_CREDITS;
    std::string PRODUCTION_DESCRIPTION;
    std::string PRODUCTION_PRODUCER;
    std::string DESIGNER_SOUND;
    std::string DESIGNER_SET;
    std::string DESIGNER_COSTUME;
    std::string CHOREOGRAPHER;
    std::string CLOUDPROJECTID;

    bool operator==(const ProjectPropertiesState&) const = default;
};
namespace area_state {
extern ProjectPropertiesState projectProperties;
}
inline ProjectPropertiesState& ProjectPropertyValues() {
    return area_state::projectProperties;
}

// Start-up values: every text empty, the size ratio 1.0.
void ResetProjectProperties();
