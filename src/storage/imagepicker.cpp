/*
 * Holds the picked image's joined path and bare name in one state object, which the two global
 * names refer into.
 */
#include "storage/imagepicker.h"

namespace area_state {
ImagePickerState imagePicker;
}

std::string& SelectedImagePath = area_state::imagePicker.SelectedImagePath;
std::string& SelectedImageName = area_state::imagePicker.SelectedImageName;

std::string JoinPickedImagePath(const std::string& folder, const std::string& name) {
    if (!folder.empty() && (folder.back() == '/' || folder.back() == '\\')) return folder + name;
    return folder + "/" + name;
}

bool ChooseImageFile(const std::string& folder, const std::string& name) {
    if (name.empty()) return false;
    SelectedImagePath = JoinPickedImagePath(folder, name);
    SelectedImageName = name;
    return true;
}

void ResetImagePicker() {
    // Assigns into the existing object, so SelectedImagePath and SelectedImageName stay bound and
    // read as empty.
    ImagePicker() = ImagePickerState{};
}
