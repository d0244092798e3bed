// The toolkit's gallery: builds a sample of each kind of widget through the component
// factories, shows each group in a window of its own and saves a screenshot of it, so that a
// person can look at what the toolkit draws.
//
//     tovra_gallery <folder for the screenshots>
//
// Exit code 0 when every screenshot was written.

#include "cmn/widgets/AbLengthTextFieldPanel.h"
#include "cmn/widgets/GuidancePane.h"
#include "cmn/widgets/ImageComponent.h"
#include "cmn/widgets/ImageListPane.h"
#include "cmn/widgets/ListPane.h"
#include "cmn/widgets/StoppableCheckBox.h"
#include "cmn/widgets/StoppableComboBox.h"
#include "cmn/widgets/StoppableSlider.h"
#include "cmn/widgets/StoppableTabbedPane.h"
#include "cmn/widgets/TablePane.h"
#include "cmn/widgets/TreePane.h"
#include "rip/editor/viewer/FlInchPainterScaleH.h"
#include "rip/editor/viewer/FlInchPainterScaleV.h"
#include "rip/editor/viewer/FlMmPainterScaleH.h"
#include "rip/editor/viewer/FlMmPainterScaleV.h"
#include "rip/logging/FoundationEnv.h"
#include "rip/logging/LogSettings.h"
#include "rip/properties/XmlEnv.h"
#include "rip/ui/AbOkCancelDialog.h"
#include "rip/ui/AbLengthSpinnerExPanel.h"
#include "rip/ui/EmptyTabPanel.h"
#include "rip/ui/GuiEnv.h"
#include "rip/ui/MsecSpinnerExPanel.h"
#include "rip/ui/ComponentFactory.h"
#include "rip/ui/NumberSpinnerEx.h"
#include "rip/ui/PageCountPanel.h"
#include "rip/ui/PassedTimePanel.h"
#include "rip/ui/RadioButtonGroupFactory.h"
#include "rip/ui/RemainTimePanel.h"
#include "rip/ui/SplitPaneFactory.h"
#include "rip/ui/TablePaneFactory.h"
#include "rip/ui/TileNumberPanel.h"
#include "rip/ui/TimesCountPanel.h"
#include "rip/ui/TimesSpinnerPanel.h"
#include "rip/viewer/AbStrategicViewerPainter.h"
#include "rip/viewer/ScaleViewerPanel.h"
#include "rip/viewer/StrategicViewer.h"
#include "rip/prologue/LayerServices.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QProgressBar>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace {

// Receives the component events of the sample widgets and drops them. The factories take an
// observer, but a gallery has nothing to react to.
class Observer final : public rip::IfComponentObserver
{
public:
    void update(QObject*, const cmn::ComponentEvent&) override {}
};

// A picture with a gradient and a frame, standing in for a job thumbnail.
QImage samplePicture(int w, int h, QColor from, QColor to)
{
    // The new image holds undefined pixels until the gradient covers the whole of it. The gradient
    // runs from the top left to the bottom right corner, and the ellipse takes the middle half: in
    // a 200 x 100 picture it starts at (50, 25) and measures 100 x 50.
    QImage image(w, h, QImage::Format_RGB32);
    QPainter g(&image);
    QLinearGradient gradient(0, 0, w, h);
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    g.fillRect(image.rect(), gradient);
    g.setPen(QPen(Qt::white, 3));
    g.drawEllipse(QRect(w / 4, h / 4, w / 2, h / 2));
    return image;
}

// The dialog of entry widgets: the OK and Cancel row under a form.
class EntryDialog final : public rip::AbOkCancelDialog
{
public:
    // The constructor makes no widgets; main calls build() on the finished object, and the form is
    // created in _createContents.
    EntryDialog() : AbOkCancelDialog(nullptr, QStringLiteral("Entry widgets"), true) {}

protected:
    bool _concreteInitialize(const std::any&) override { return true; }
    void _createContents() override
    {
        // The form is kept in a local variable while it is filled and is handed to i_pnlForm at
        // the end, where _layoutContents picks it up. _createContents therefore has to run before
        // _layoutContents, or the contents would be a null pointer.
        auto* form = new QWidget;
        auto* layout = new QFormLayout(form);
        Observer* o = &i_observer;
        // Adds one captioned line and also registers the widget with i_mprContents. A widget put
        // into the layout directly, as the radio buttons are, does not get that registration.
        auto row = [&](const char* caption, QWidget* w) {
            layout->addRow(QString::fromLatin1(caption), w);
            i_mprContents.addComponent(w);
        };
        rip::NumberSpinnerEx* copies = rip::NumberSpinnerExFactory::getInstance().create(QStringLiteral("sp101____"), o, 1, 6);
        // The range comes before the value, so that 12.5 already lies within 0 to 1000 when it is
        // set.
        copies->setMinimum(0);
        copies->setMaximum(1000);
        copies->setValue(12.5);
        row("Number spinner", copies);
        rip::AbLengthSpinnerExPanel* width =
            rip::LengthSpinnerExPanelFactory::getInstance().create(QStringLiteral("sp102____"), o, 1, 6);
        width->setLength(1372.0);
        row("Length spinner", width);
        cmn::AbLengthTextFieldPanel* margin =
            rip::LengthTextFieldPanelFactory::getInstance().create(QStringLiteral("tf103____"), o, 2, 6);
        margin->setLength(25.4);
        row("Length field", margin);
        rip::MsecSpinnerExPanel* wait = rip::MsecSpinnerExPanelFactory::getInstance().create(QStringLiteral("sp104____"), o, 1, 6);
        wait->setSecond(2.5);
        row("Seconds", wait);
        rip::TimesSpinnerPanel* times = rip::TimesSpinnerPanelFactory::getInstance().create(QStringLiteral("sp105____"), o, 6);
        times->setTimes(3);
        row("Count", times);
        row("Combo box", rip::ComboBoxFactory::getInstance().create(
                             QStringLiteral("mx106____"), o, 5,
                             {QStringLiteral("Glossy film"), QStringLiteral("Matte paper"), QStringLiteral("Canvas")}, 1));
        cmn::StoppableCheckBox* check = rip::CheckBoxFactory::getInstance().create(QStringLiteral("cb107____"), o);
        check->setText(QStringLiteral("Cut after print"));
        check->setChecked(true);
        row("Check box", check);
        QButtonGroup* radios = rip::RadioButtonGroupFactory::getInstance().create(
            {QStringLiteral("rb108____"), QStringLiteral("rb109____")}, o);
        auto* radioRow = new QWidget;
        auto* radioLayout = new QHBoxLayout(radioRow);
        // Without its own margins the row lines up with the single widgets in the other lines of
        // the form.
        radioLayout->setContentsMargins(0, 0, 0, 0);
        // The button's group id is the index into this array, so the factory's ids have to be 0
        // and 1 here: id 0 becomes "Roll" and id 1 "Sheet". A third radio button needs a third
        // label, otherwise the lookup reads past the end.
        const char* labels[] = {"Roll", "Sheet"};
        for (QAbstractButton* b : radios->buttons()) {
            b->setText(QString::fromLatin1(labels[radios->id(b)]));
            radioLayout->addWidget(b);
        }
        radios->button(0)->setChecked(true);
        layout->addRow(QStringLiteral("Radio buttons"), radioRow);
        i_pnlForm = form;
    }
    // Hands the finished form to the base class as the dialog's contents.
    void _layoutContents() override { i_cmpContents = i_pnlForm; }
    // Both answers just close the dialog with the matching result. The gallery shows the dialog
    // with show() and does not read that result.
    void _processOk() override { accept(); }
    void _processCancel() override { done(QDialog::Rejected); }

private:
    Observer i_observer;
    QWidget* i_pnlForm = nullptr;
};

// The media rectangle of the viewer sample, in millimetres.
class MediaPainter final : public rip::AbStrategicViewerPainter
{
public:
    void paint(rip::StrategicViewer* viewer, QPainter& g) override
    {
        // The rectangles are converted on each paint, so they follow the scale the viewer has at
        // that moment. The painter keeps no state, which lets one object serve both the millimetre
        // and the inch viewer.
        const cmn::RectDouble media = viewer->convRectToDot(cmn::RectDouble(10, 10, 180, 80));
        g.fillRect(QRectF(media.getX(), media.getY(), media.getWidth(), media.getHeight()), QColor(235, 235, 235));
        const cmn::RectDouble job = viewer->convRectToDot(cmn::RectDouble(30, 25, 90, 50));
        g.fillRect(QRectF(job.getX(), job.getY(), job.getWidth(), job.getHeight()), QColor(80, 140, 220));
        // The outline comes last, because the fill of the job would otherwise cover the inner part
        // of it, just as the media would cover the job if it were drawn later.
        g.setPen(QColor(255, 0, 255));
        g.drawRect(QRectF(job.getX(), job.getY(), job.getWidth(), job.getHeight()));
    }
};

// Builds the sample windows and holds what they need while they are alive: the observer, the
// painters and the list of shots. The windows in that list are plain pointers; main deletes them,
// except the dialog, before this object goes out of scope, so the painters and the observer
// outlive the viewers that were given their addresses.
struct Gallery
{
    Observer observer;
    QList<std::pair<QString, QWidget*>> shots;

    // The name becomes the file name of the screenshot, so it has to be unique: with two shots
    // called "lists" the second would overwrite lists.png. The order of the calls is the order in
    // which the windows are shown.
    void add(const char* name, QWidget* window, const char* title)
    {
        window->setWindowTitle(QString::fromLatin1(title));
        shots.append({QString::fromLatin1(name), window});
    }

    QWidget* lists()
    {
        auto* window = new QWidget;
        auto* layout = new QHBoxLayout(window);
        layout->addWidget(rip::ListPaneFactory::getInstance().create(
            QStringLiteral("ls201____"), &observer, 6,
            {QStringLiteral("Fine"), QStringLiteral("Draft"), QStringLiteral("Photo"), QStringLiteral("Banner")}, 2));
        cmn::TablePane* table = rip::TablePaneFactory::getInstance().create(QStringLiteral("tl202____"), &observer);
        // The table pane is the model's parent, so the model is deleted along with it.
        auto* model = new QStandardItemModel(4, 3, table);
        model->setHorizontalHeaderLabels({QStringLiteral("Job"), QStringLiteral("Status"), QStringLiteral("Copies")});
        const char* jobs[] = {"poster.pdf", "banner.eps", "label.tif", "logo.jpg"};
        const char* states[] = {"Ready", "RIP", "Printing", "Spooling"};
        // The loop count, the model's four rows and both arrays belong together. Row 2, for
        // example, reads "label.tif", "Printing", "3", as the copies column is the row number plus
        // one.
        for (int r = 0; r < 4; ++r) {
            model->setItem(r, 0, new QStandardItem(QString::fromLatin1(jobs[r])));
            model->setItem(r, 1, new QStandardItem(QString::fromLatin1(states[r])));
            model->setItem(r, 2, new QStandardItem(QString::number(r + 1)));
        }
        table->getTable()->setModel(model);
        // The selection belongs to the model in the view, so the row can be selected only once the
        // model is set; row 1 is banner.eps.
        table->getTable()->selectRow(1);
        // With a stretch of 2 against 0 for its neighbours, the table receives the spare width of
        // the window.
        layout->addWidget(table, 2);
        // A QVariantMap is sorted by key, so the branches come in alphabetical order whatever
        // order they are listed in here.
        cmn::TreePane* tree = rip::TreePaneFactory::getInstance().create(
            QStringLiteral("tr203____"), &observer,
            QVariantMap{{QStringLiteral("Inks"), QStringList{QStringLiteral("Cyan"), QStringLiteral("Magenta"),
                                                             QStringLiteral("Yellow"), QStringLiteral("Black")}},
                        {QStringLiteral("Media"), QStringList{QStringLiteral("Film"), QStringLiteral("Paper")}}});
        // Branches start closed in a tree view; opening them brings the leaves into the
        // screenshot.
        tree->getTree()->expandAll();
        layout->addWidget(tree);
        window->resize(720, 220);
        return window;
    }

    QWidget* images()
    {
        auto* window = new QWidget;
        auto* layout = new QHBoxLayout(window);
        cmn::ImageComponent* image = rip::ImageComponentFactory::getInstance().create(
            QStringLiteral("im301____"), samplePicture(200, 100, QColor(30, 90, 200), QColor(240, 120, 40)));
        image->setMinimumSize(162, 100);
        // Aligned to the top, the component is not stretched to the height of the much taller list
        // beside it.
        layout->addWidget(image, 0, Qt::AlignTop);
        auto* model = new cmn::ImageListModel({samplePicture(162, 100, Qt::darkCyan, Qt::yellow),
                                               samplePicture(100, 162, Qt::darkMagenta, Qt::white),
                                               samplePicture(162, 100, Qt::darkGreen, Qt::cyan)});
        // The three pictures show the states apart and together: the first is selected, the second
        // decorated, the third both. Wide and tall pictures are mixed so that the fitting into the
        // cells can be seen as well.
        model->setSelected(0, true);
        model->setDecorated(1, true);
        model->setSelected(2, true);
        model->setDecorated(2, true);
        cmn::ImageListPane* list = rip::ImageListPaneFactory::getInstance().create(
            QStringLiteral("il302____"), &observer, model, cmn::ImageListPane::MULTIPLE_CLICK_SELECTION,
            cmn::ImageListPane::SELECT_RECT, cmn::ImageListPane::DECORATE_CROSS);
        list->setMinimumSize(200, 380);
        layout->addWidget(list);
        window->resize(420, 400);
        return window;
    }

    QWidget* progress()
    {
        auto* window = new QWidget;
        auto* layout = new QVBoxLayout(window);
        cmn::GuidancePane* guide = rip::GuidancePaneFactory::getInstance().create(QStringLiteral("gd401____"), 300, 60);
        // The three messages differ in colour, so that the picture shows each line keeping its
        // own.
        guide->addMessage(QStringLiteral("[10:02:11] The job poster.pdf was spooled."), Qt::black);
        guide->addMessage(QStringLiteral("[10:02:15] Printer 1 is out of media."), QColor(225, 0, 0));
        guide->addMessage(QStringLiteral("[10:02:20] Load the media and press Remote."), Qt::blue);
        guide->setMinimumHeight(70);
        layout->addWidget(guide);
        QProgressBar* bar = rip::ProgressBarFactory::getInstance().create(QStringLiteral("pb402____"), QColor(40, 160, 60));
        bar->setValue(40);
        layout->addWidget(bar);
        // The row has no parent while it is being filled. addLayout then places its widgets under
        // the window, which is what deletes them later.
        auto* row = new QHBoxLayout;
        auto* passed = new rip::PassedTimePanel;
        passed->setTime(qint64(95000));
        auto* remain = new rip::RemainTimePanel;
        remain->setTime(qint64(5400000));
        auto* pages = new rip::PageCountPanel;
        pages->setTotal(12);
        pages->setPage(3);
        auto* copies = new rip::TimesCountPanel;
        copies->setTimes(1234);
        row->addWidget(passed);
        row->addWidget(remain);
        row->addWidget(pages);
        row->addWidget(copies);
        row->addWidget(new rip::TileNumberPanel(QPoint(2, 10)));
        layout->addLayout(row);
        window->resize(620, 200);
        return window;
    }

    // The flag chooses the ruler classes and nothing else. The length unit of the environment is
    // separate, and main switches it before it asks for the inch viewer.
    QWidget* viewer(bool inch)
    {
        rip::ScaleViewerPanel* panel = rip::ScaleViewerPanelFactory::getInstance().create(QStringLiteral("vw501____"), &observer);
        panel->resize(461, 261);
        panel->setBackPanelSize(cmn::DimDouble(200, 100));
        // The draw area is taken once, after the panel has its size and its back panel. It is not
        // updated afterwards, so a later resize would leave the rulers with the old area.
        const QSize d = panel->getViewer()->size();
        std::unique_ptr<rip::AbPainterScale> h;
        std::unique_ptr<rip::AbPainterScale> v;
        if (inch) {
            h = std::make_unique<rip::FlInchPainterScaleH>();
            v = std::make_unique<rip::FlInchPainterScaleV>();
        } else {
            h = std::make_unique<rip::FlMmPainterScaleH>();
            v = std::make_unique<rip::FlMmPainterScaleV>();
        }
        h->setDrawArea(QPoint(0, 0), d);
        v->setDrawArea(QPoint(0, 0), d);
        panel->getScaleH()->addPainter(h.get());
        panel->getScaleV()->addPainter(v.get());
        panel->getViewer()->addPainter(&i_pntMedia);
        // The panel has received plain pointers, and the gallery keeps the ownership. Moving the
        // unique_ptr, or growing the vector on the second call, does not move the painters
        // themselves, so those pointers stay valid.
        i_pntScale.push_back(std::move(h));
        i_pntScale.push_back(std::move(v));
        return panel;
    }

    QWidget* tabs()
    {
        auto* first = new rip::EmptyTabPanel(QStringLiteral("pl___w200"));
        auto* firstLayout = new QVBoxLayout(first);
        firstLayout->addWidget(new QLabel(QStringLiteral("The first tab, titled from its component name.")));
        firstLayout->addWidget(rip::SliderFactory::getInstance().create(QStringLiteral("sl601____"), &observer, Qt::Horizontal));
        auto* second = new rip::EmptyTabPanel(QStringLiteral("pl___w201"));
        cmn::StoppableTabbedPane* pane = rip::TabbedPaneFactory::getInstance().create(
            QStringLiteral("tp602____"), &observer, QList<QWidget*>{first, second}, 0);
        // The mapper is needed just for this one call and goes away at the end of the method. It
        // is given the two panels, whose component names stand for their titles, and not the label
        // or the slider inside.
        rip::ComponentMapper map;
        map.addComponent(first);
        map.addComponent(second);
        map.localize();
        auto* left = new QLabel(QStringLiteral("Left of the divider"));
        left->setAlignment(Qt::AlignCenter);
        QSplitter* split = rip::SplitPaneFactory::getInstance().create(QStringLiteral("sp603____"), &observer, Qt::Horizontal, left, pane);
        // The sizes act as weights, 150 to 350; the splitter shares out its real width by them.
        split->setSizes({150, 350});
        split->resize(520, 200);
        return split;
    }

    MediaPainter i_pntMedia;
    std::vector<std::unique_ptr<rip::AbPainterScale>> i_pntScale;
};

} // namespace

int main(int argc, char** argv)
{
    // What the lower layers reach of the higher ones, as the program installs it.
    rip::LayerServices::install();
    // QApplication removes the options it knows from argc and argv, so the count below and argv[1]
    // refer to what is left. It is created before the first widget and, being declared early,
    // destroyed after them.
    QApplication app(argc, argv);
    if (argc < 2) {
        QTextStream(stderr) << "usage: tovra_gallery <folder for the screenshots>\n";
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    // mkpath also succeeds when the folder is already there, so the gallery can be run again into
    // the same one.
    if (!QDir().mkpath(out)) {
        QTextStream(stderr) << "cannot make " << out << "\n";
        return 1;
    }

    // A throw-away installation: the environment document, bundles of the source tree, no log files.
    QTemporaryDir install;
    rip::FoundationEnv::setEnvLoaded(true);
    rip::FoundationEnv::setAppLogDir(install.path() + QStringLiteral("/Log/"));
    rip::FoundationEnv::setLocalizeDir(QStringLiteral(TOVRA_SOURCE_DIR "/resources/localize/"));
    // The argument is ignored, so whatever is asked for gets the same answer: no console, no file,
    // level OFF.
    rip::FoundationEnv::setLogSettingsOverride([](const QString&) -> std::optional<rip::LogSettings> {
        rip::LogSettings s;
        s.consoleOutput = false;
        s.fileOutput = false;
        s.level = QStringLiteral("OFF");
        return s;
    });
    // The lambda holds a reference to the temporary directory, so the directory has to outlive the
    // environment. It does, since disposeInstance is called before main returns.
    rip::XmlEnv::setInstallDirSource([&install] { return install.path(); });
    auto env = std::make_shared<rip::XmlEnv>();
    env->setShowToolTip(true);
    env->setLengthUnit(rip::XmlEnv::IDX_UNIT_LEN_MM);
    // The look and the font are set up before the first widget is built, so that the samples are
    // created with them.
    rip::GuiEnv::initLookAndFeel();
    rip::GuiEnv::initFont();

    Gallery gallery;
    auto dialog = std::make_unique<EntryDialog>();
    dialog->build();
    gallery.add("entry_widgets", dialog.get(), "Entry widgets");
    gallery.add("lists", gallery.lists(), "Table, tree and list panes");
    gallery.add("images", gallery.images(), "Image component and image list");
    gallery.add("guidance_and_progress", gallery.progress(), "Guidance pane, progress bar and displays");
    gallery.add("viewer_mm", gallery.viewer(false), "Scaled viewer with millimetre rulers");
    // The windows above were created under the millimetre unit; the inch viewer and the tabs are
    // created under inches.
    env->setLengthUnit(rip::XmlEnv::IDX_UNIT_LEN_INCH);
    gallery.add("viewer_inch", gallery.viewer(true), "Scaled viewer with inch rulers");
    gallery.add("tabs_and_split", gallery.tabs(), "Tabbed pane and split pane");

    int failed = 0;
    for (const auto& [name, window] : gallery.shots) {
        window->show();
        // Ten rounds of event handling with 10 ms pauses give each window at least 100 ms to be
        // laid out and painted before it is grabbed.
        for (int i = 0; i < 10; ++i) {
            QCoreApplication::processEvents();
            QThread::msleep(10);
        }
        const QString file = QDir(out).filePath(name + QStringLiteral(".png"));
        if (!window->grab().save(file)) {
            QTextStream(stderr) << "cannot write " << file << "\n";
            // A failed picture is counted and the loop goes on, so the other screenshots are still
            // written and the exit code reports the failure.
            ++failed;
        } else {
            QTextStream(stdout) << file << "\n";
        }
        window->hide();
    }
    // The dialog is also in the list but belongs to its unique_ptr; deleting it here would free it
    // twice.
    for (const auto& [name, window] : gallery.shots)
        if (window != dialog.get())
            delete window;
    // Widgets go first and the environment they were built with afterwards.
    dialog.reset();
    env.reset();
    rip::XmlEnv::disposeInstance();
    return failed == 0 ? 0 : 1;
}
