#pragma once
// Installs the Qt side of the sorting, statistics and font services: the
// information window presenter and the font services. The program calls it
// once after the QApplication exists; RemoveModelWindowServices before the
// application ends.
void InstallModelWindowServices();
void RemoveModelWindowServices();
