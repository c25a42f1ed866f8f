#pragma once
// The picture file chosen in the image picker window, for the line attributes window's image
// items.
#include <string>

// The chosen file's folder and name joined; set only when the picker ends with a file chosen.
extern std::string& SelectedImagePath;
// The chosen file's name alone; set with SelectedImagePath.
extern std::string& SelectedImageName;

// The path of file `name` in `folder`: a folder that ends in a separator (a drive or file
// system root) is followed by the name directly, any other by "/" and the name.
std::string JoinPickedImagePath(const std::string& folder, const std::string& name);

// Records the choice of file `name` in `folder`; an empty name is no choice and changes
// nothing. Returns whether a file was chosen.
bool ChooseImageFile(const std::string& folder, const std::string& name);

// The values above, each with its start value; the names above refer into the running one.
struct ImagePickerState {
    std::string SelectedImagePath;
    std::string SelectedImageName;

    bool operator==(const ImagePickerState&) const = default;
};
namespace area_state {
extern ImagePickerState imagePicker;
}
inline ImagePickerState& ImagePicker() {
    return area_state::imagePicker;
}

// Start-up state: no file chosen.
void ResetImagePicker();
