/*
 * Calculates on two tabs: a key light level from T-stop, film speed and exposure, and a mired
 * shift with a table of gels to match it. Edits in the boxes reach CalculateKeyLight and
 * ShowMiredShift through signals, so the results follow the typing. Picking a maker goes through
 * ChooseMaker, which replaces the shared GelDatabase, rebuilds the sorted copy in gels_ and
 * refills the category list. The table is then filled by setupDataGrid, which reads gels_ and so
 * depends on that copy being current.
 */
#include "ui/calculators/frmTVFilmCalcs.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <filesystem>
#include <system_error>

#include "base/vbformat.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "calculators/filters.h"
#include "calculators/photometrics.h"
#include "interchange/exchangefile.h"
#include "model/currentstate.h"
#include "model/programvalues.h"
#include "model/userfolders.h"
#include "shell/windowslots.h"
#include "ui/common/formhelpers.h"

namespace {

QStringList Texts(std::initializer_list<const char*> values) {
    QStringList list;
    for (const char* v : values) list << QString::fromLatin1(v);
    return list;
}

// Steps are 100 K up to 2800, 50 K from there to 4000, and 100 K again after that. The step is
// chosen from the value before it is added: 2700 goes to 2800, 2800 to 2850, 3950 to 4000 and 4000
// to 4100. The last entry is 9900.
QStringList Temperatures() {
    QStringList list;
    for (int k = 2000; k < 10000; k += (k >= 2800 && k < 4000) ? 50 : 100)
        list << QString::number(k);
    return list;
}

// An empty box, zero, or a value of a million or more gives 0. The upper limit also keeps the
// conversion to a 32-bit integer in range, since the box takes any number of digits.
int32_t Kelvin(const QComboBox* box) {
    const double value = vb::Val(box->currentText().toStdString());
    return value > 0 && value < 1e6 ? static_cast<int32_t>(std::nearbyint(value)) : 0;
}

}  // namespace

frmTVFilmCalcs::frmTVFilmCalcs(QWidget* parent)
    : CalculatorWindow(kWindowSlotCalcTvFilm, 640, 330, parent) {
    setWindowTitle(ResourceText(1043));
    BuildMenus(false, true, false);
    // Unit 1 is foot-candles and 2 is lux. It is set before the unit label and the first result
    // are made, as both read it.
    KeyLightUnit = MeasureSystem == 2 ? 2 : 1;
    auto* layout = new QVBoxLayout(this);
    TabStrip1 = new QTabWidget(this);
    layout->addWidget(TabStrip1);

    auto* page1 = new QWidget;
    auto* g1 = new QGridLayout(page1);
    KeyLightList[0] = new QComboBox(page1);
    KeyLightList[0]->setEditable(true);
    KeyLightList[0]->addItems(Texts(
        {"1.4", "1.6", "1.8", "2", "2.2", "2.5",  "2.8",  "3.2",  "3.6", "4",  "4.5", "5",   "5.6",
         "6.3", "7.1", "8",   "9", "10",  "11.3", "12.7", "14.2", "16",  "18", "20",  "22.6"}));
    KeyLightList[1] = new QComboBox(page1);
    KeyLightList[1]->setEditable(true);
    KeyLightList[1]->addItems(
        Texts({"2000", "1600", "1250", "1000", "800", "650", "500", "400", "320", "250",
               "200",  "160",  "125",  "100",  "80",  "64",  "50",  "40",  "32",  "25"}));
    // The T-stop may be typed with a point or a comma, while the film speed takes digits alone.
    AcceptOnlyCharacters(KeyLightList[0]->lineEdit(), QStringLiteral("0123456789.,"));
    AcceptOnlyCharacters(KeyLightList[1]->lineEdit(), QStringLiteral("0123456789"));
    g1->addWidget(new QLabel(ResourceText(1270), page1), 0, 0);
    g1->addWidget(KeyLightList[0], 0, 1);
    g1->addWidget(new QLabel(ResourceText(1272), page1), 1, 0);
    g1->addWidget(KeyLightList[1], 1, 1);
    auto* exposure = new QGroupBox(ResourceText(1280), page1);
    auto* el = new QVBoxLayout(exposure);
    ExposureOption[0] = new QRadioButton(ResourceText(1282), exposure);
    ExposureOption[0]->setToolTip(ResourceText(1283));
    ExposureOption[1] = new QRadioButton(ResourceText(1286), exposure);
    ExposureOption[1]->setToolTip(ResourceText(1287));
    ExposureOption[0]->setChecked(true);
    el->addWidget(ExposureOption[0]);
    el->addWidget(ExposureOption[1]);
    g1->addWidget(exposure, 0, 2, 2, 1);
    KeyLight = new QPushButton(page1);
    KeyLight->setObjectName(QStringLiteral("KeyLight"));
    KeyLight->setToolTip(ResourceText(1275));
    QFont bold = KeyLight->font();
    bold.setBold(true);
    KeyLight->setFont(bold);
    KeyUnit = new QLabel(ResourceText(KeyLightUnit == 1 ? 1276 : 1277), page1);
    g1->addWidget(new QLabel(ResourceText(1274), page1), 2, 0);
    g1->addWidget(KeyLight, 2, 1);
    g1->addWidget(KeyUnit, 2, 2);
    g1->setRowStretch(3, 1);
    TabStrip1->addTab(page1, ResourceText(1191));

    auto* page2 = new QWidget;
    auto* g2 = new QGridLayout(page2);
    CTFrom = new QComboBox(page2);
    CTTo = new QComboBox(page2);
    // These texts are set before any signal is connected, so the first shift has to be shown by an
    // explicit call further down.
    for (QComboBox* box : {CTFrom, CTTo}) {
        box->setEditable(true);
        box->addItems(Temperatures());
        box->setCurrentText(QStringLiteral("5600"));
        AcceptOnlyCharacters(box->lineEdit(), QStringLiteral("0123456789"));
    }
    MirShift = new QLabel(page2);
    MirShift->setObjectName(QStringLiteral("MirShift"));
    MirShift->setFrameShape(QFrame::Panel);
    MirShift->setFrameShadow(QFrame::Sunken);
    MirShift->setToolTip(ResourceText(1255));
    FindFilters[0] = new QPushButton(ResourceText(1258), page2);
    FindFilters[0]->setToolTip(ResourceText(1259));
    FindFilters[1] = new QPushButton(ResourceText(1256), page2);
    GelManufList = new QComboBox(page2);
    categoryList = new QComboBox(page2);
    DataGrid = new QTableWidget(page2);
    DataGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DataGrid->verticalHeader()->hide();
    g2->addWidget(new QLabel(ResourceText(1250), page2), 0, 0);
    g2->addWidget(CTFrom, 0, 1);
    g2->addWidget(new QLabel(ResourceText(1252), page2), 0, 2);
    g2->addWidget(CTTo, 0, 3);
    g2->addWidget(new QLabel(ResourceText(1254), page2), 0, 4);
    g2->addWidget(MirShift, 0, 5);
    g2->addWidget(FindFilters[0], 1, 0);
    g2->addWidget(FindFilters[1], 1, 1);
    g2->addWidget(new QLabel(ResourceText(671), page2), 1, 2);
    g2->addWidget(GelManufList, 1, 3);
    g2->addWidget(new QLabel(ResourceText(4872), page2), 1, 4);
    g2->addWidget(categoryList, 1, 5);
    g2->addWidget(DataGrid, 2, 0, 1, 6);
    TabStrip1->addTab(page2, ResourceText(1192));

    for (QComboBox* box : KeyLightList) {
        // Typing passes true, so a half-typed entry that gives no result blanks the button. Enter
        // and the exposure buttons pass false and leave the last result standing.
        connect(box, &QComboBox::currentTextChanged, this, [this] { CalculateKeyLight(true); });
        connect(box->lineEdit(), &QLineEdit::returnPressed, this,
                [this] { CalculateKeyLight(false); });
    }
    for (QRadioButton* option : ExposureOption)
        connect(option, &QRadioButton::clicked, this, [this] { CalculateKeyLight(false); });
    connect(KeyLight, &QPushButton::clicked, this, [this] {
        KeyLightUnit = KeyLightUnit == 1 ? 2 : 1;
        KeyUnit->setText(ResourceText(KeyLightUnit == 1 ? 1276 : 1277));
        CalculateKeyLight(false);
    });
    connect(CTTo, &QComboBox::currentTextChanged, this, [this] { ShowMiredShift(); });
    // The shift always answers the two temperatures shown.
    connect(CTFrom, &QComboBox::currentTextChanged, this, [this] { ShowMiredShift(); });
    // The shift is read back from the label, so the search uses the number the user sees, cut to a
    // whole number, together with the category now chosen.
    connect(FindFilters[0], &QPushButton::clicked, this, [this] {
        setupDataGrid(categoryList->currentText().toStdString(),
                      static_cast<int32_t>(vb::Val(MirShift->text().toStdString())));
    });
    // An empty category and a shift of 0 ask for the maker's whole list.
    connect(FindFilters[1], &QPushButton::clicked, this, [this] { setupDataGrid("", 0); });
    connect(GelManufList, &QComboBox::currentTextChanged, this,
            [this](const QString& maker) { ChooseMaker(maker); });
    connect(categoryList, &QComboBox::currentTextChanged, this,
            [this](const QString& category) { setupDataGrid(category.toStdString(), 0); });

    // The handlers are connected by now, so each of these texts already triggers a calculation,
    // the first still with the old film speed. The call after them gives the result for both
    // starting values.
    KeyLightList[0]->setCurrentText(QStringLiteral("2.8"));
    KeyLightList[1]->setCurrentText(QStringLiteral("100"));
    CalculateKeyLight(true);
    ShowMiredShift();
    // The filter makers' gel files of the library's Filters folder; without any, the makers of
    // the design's own gel library.
    makerFiles_ = FilterMakerFiles();
    std::vector<std::string> makers;
    for (const auto& [maker, path] : makerFiles_) makers.push_back(maker);
    if (makers.empty()) makers = GelMakerNames(Gels);
    for (const std::string& maker : makers) GelManufList->addItem(QString::fromStdString(maker));
    // The last maker becomes the starting choice. With a single maker this changes nothing, and
    // the load has already happened when its item was added to the empty list.
    if (!makers.empty()) GelManufList->setCurrentIndex(static_cast<int>(makers.size()) - 1);
    // ChooseMaker leaves the table on the maker's first category; this replaces it with the whole
    // list for the opening view.
    setupDataGrid("", 0);
}

// Looks through one folder level without descending. A missing or unreadable folder gives an empty
// map, which the constructor answers by falling back to the design's gel library.
std::map<std::string, std::string> frmTVFilmCalcs::FilterMakerFiles() {
    std::map<std::string, std::string> files;
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::path(LibraryDirectory) / "Filters";
    // The extension with its dot, appended to the dot (GCC 12 at -O3 takes a literal joined in
    // front of a string for an impossible copy, its bug 105329).
    std::string extension(1, '.');
    extension += vb::LCase(DataFileExtension);
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        const size_t dot = name.find('.');
        // A name that starts with a dot would give an empty maker, so it is skipped along with
        // names that have no dot and entries that are not regular files.
        if (dot == std::string::npos || dot == 0 || !it->is_regular_file(error)) continue;
        // Both sides are in lower case, so the case of the file's extension does not matter. Just
        // the last suffix is compared, whereas the maker ends at the first dot.
        if (vb::LCase(it->path().extension().string()) != extension) continue;
        // Where two files share a maker, as "Abc.1" and "Abc.2" before the extension would,
        // emplace keeps the one met first, and the directory order is unspecified.
        files.emplace(name.substr(0, dot), it->path().string());
    }
    return files;
}

// Reads the inputs afresh from the widgets on each call. A negative level means there is no
// result: the button is then blanked or left alone, as the caller asks. Foot-candles are shown
// with one decimal, so 12.34 reads 12.3, and lux, converted from the same level, as a whole
// number.
void frmTVFilmCalcs::CalculateKeyLight(bool emptyWhenZero) {
    const double t = ReadDecimalText(KeyLightList[0]->currentText().toStdString());
    const double asa = vb::Val(KeyLightList[1]->currentText().toStdString());
    const double fc = KeyLightFootCandles(t, asa, ExposureOption[1]->isChecked() ? 1 : 0);
    if (fc < 0) {
        if (emptyWhenZero) KeyLight->setText(QString());
        return;
    }
    KeyLight->setText(QString::fromStdString(KeyLightUnit == 1
                                                 ? vb::Format(fc, "#####0.0")
                                                 : vb::Format(fc * kLuxPerFootCandle, "#####0")));
}

// A temperature that cannot be used goes into the calculation as 0, the value Kelvin gives for it.
void frmTVFilmCalcs::ShowMiredShift() {
    MirShift->setText(QString::fromStdString(
        FormatMiredShift(CalculateMiredShift(Kelvin(CTFrom), Kelvin(CTTo)))));
}

// Both branches leave the maker's gels in GelDatabase, so what follows does not need to know where
// they came from. That list is shared with code outside this window, and choosing a maker replaces
// what it held.
void frmTVFilmCalcs::ChooseMaker(const QString& maker) {
    const auto file = makerFiles_.find(maker.toStdString());
    if (file != makerFiles_.end()) {
        // The maker's file replaces the gel database (a file that cannot be read leaves it empty).
        ReadEquipmentExchangeFile(file->second, 3);
    } else {
        // The maker's gels of the design's gel library stand in the gel list.
        VbArray<GelColor> chosen(0, 0);
        // Grow makes room for one more gel and gives the index to store it at.
        for (int32_t i : GelsOfMaker(Gels, maker.toStdString())) chosen(chosen.Grow()) = Gels(i);
        GelDatabase = chosen;
    }
    gels_ = SortedGelList(GelDatabase);
    // Clearing the list and adding its first category would each signal a text change and fill the
    // table again. With signals held until the method returns, the table is filled once, by the
    // call at the end, for the category the list then shows.
    const QSignalBlocker quiet(categoryList);
    categoryList->clear();
    for (const std::string& category : GelCategoryList(gels_))
        categoryList->addItem(QString::fromStdString(category));
    setupDataGrid(categoryList->count() > 0 ? categoryList->itemText(0).toStdString() : "", 0);
}

// Rebuilds the whole table. The results of MatchingGels are positions in gels_, so they hold until
// the next maker is chosen and must not be kept beyond this call.
void frmTVFilmCalcs::setupDataGrid(const std::string& category, int32_t mired) {
    // This drops the headings as well as the cells, which is why the headings are set again on
    // each fill.
    DataGrid->clear();
    DataGrid->setColumnCount(7);
    // "Manuf" stays as it is: the table's text 1260 carries a colon for its other uses. The
    // category heading is the list's label text 4872 without its colon.
    QString heading = ResourceText(4872).trimmed();
    if (heading.endsWith(QLatin1Char(':'))) heading = heading.left(heading.size() - 1).trimmed();
    DataGrid->setHorizontalHeaderLabels({ResourceText(2217), QStringLiteral("Manuf"), heading,
                                         ResourceText(1261), ResourceText(1263), ResourceText(1264),
                                         ResourceText(1262)});
    // Widths, headings and cells follow the same column order, so a column added or moved has to
    // change in all three.
    const int widths[7] = {40, 80, 107, 58, 187, 78, 58};
    for (int c = 0; c < 7; ++c) DataGrid->setColumnWidth(c, widths[c]);
    const std::vector<size_t> shown = MatchingGels(gels_, category, mired);
    DataGrid->setRowCount(static_cast<int>(shown.size()));
    int row = 0;
    for (size_t i : shown) {
        const GelColor& gel = gels_[i];
        // The first column carries the gel's colour as a background with no text.
        auto* swatch = new QTableWidgetItem;
        swatch->setBackground(QColor(gel.Red, gel.Green, gel.Blue));
        DataGrid->setItem(row, 0, swatch);
        const QString cells[6] = {
            QString::fromStdString(gel.Manuf), QString::fromStdString(gel.Category),
            QString::number(gel.ColorNumber),  QString::fromStdString(gel.ColorName),
            QString::number(gel.MiredShift),   QString::number(gel.Transmission)};
        // The texts start one column to the right of the swatch: cell 0, the maker, goes into
        // column 1, and cell 5, the transmission, into column 6.
        for (int c = 0; c < 6; ++c) DataGrid->setItem(row, c + 1, new QTableWidgetItem(cells[c]));
        ++row;
    }
}
