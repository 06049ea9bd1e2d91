// SPDX-License-Identifier: MIT
#include "frmMain.h"

#include "NoticeBar.h"

#include "ApplicationIcon.h"
#include "Artwork.h"
#include "BuiltinTables.h"
#include "ChatView.h"
#include "Exception.h"
#include "FormControls.h"
#include "MessageBoxes.h"
#include "GameDirectory.h"
#include "Guide.h"
#include "GameChannels.h"
#include "ShapedText.h"
#include "SlotDelegate.h"
#include "ORVLabel.h"
#include "frmAbout.h"
#include "frmDesc.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCursor>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QKeyEvent>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include <array>

namespace {

// The ten preset colours: caption, the entry's name, its shortcut (with Ctrl), the colour (the
// entry's tag) and the glyph.
struct TPreset {
    const char *Caption;
    const char *Name;
    Qt::Key Key;
    TColor Color;
    int Glyph;
};

constexpr std::array<TPreset, 10> kPresets = {{
    {QT_TRANSLATE_NOOP("TfrmMain", "&1 Red"), "N1Red1", Qt::Key_1, 0x000000FF, 3},
    {QT_TRANSLATE_NOOP("TfrmMain", "&2 Orange"), "N2Orange1", Qt::Key_2, 0x000099FF, 4},
    {QT_TRANSLATE_NOOP("TfrmMain", "&3 Yellow"), "N3Yellow1", Qt::Key_3, 0x0000FFFF, 5},
    {QT_TRANSLATE_NOOP("TfrmMain", "&4 Green"), "N4Green1", Qt::Key_4, 0x0000FF00, 6},
    {QT_TRANSLATE_NOOP("TfrmMain", "&5 Light Blue"), "N5LightBlue1", Qt::Key_5, 0x00FFFF98, 7},
    {QT_TRANSLATE_NOOP("TfrmMain", "&6 Blue"), "N6Blue1", Qt::Key_6, 0x00FF0000, 8},
    {QT_TRANSLATE_NOOP("TfrmMain", "&7 Dark Blue"), "N7DarkBlue2", Qt::Key_7, 0x003F0000, 9},
    {QT_TRANSLATE_NOOP("TfrmMain", "&8 Violet"), "N8Violet2", Qt::Key_8, 0x00800080, 10},
    {QT_TRANSLATE_NOOP("TfrmMain", "&9 White"), "N9White2", Qt::Key_9, 0x00FFFFFF, 11},
    {QT_TRANSLATE_NOOP("TfrmMain", "&0 Black/White"), "N0BlackWhite1", Qt::Key_0, 0x00000000, 2},
}};

const char *const kPosLblCaption = QT_TRANSLATE_NOOP("TfrmMain", "Reposition &Example");
const char *const kSecureLblCaption = QT_TRANSLATE_NOOP("TfrmMain", "Secure &Example");

// The picture dialog's filters: Windows bitmaps first, then every format Qt reads.
QStringList pictureFilters()
{
    QStringList patterns;
    const QList<QByteArray> formats = QImageReader::supportedImageFormats();
    for (const QByteArray &format : formats)
        patterns << QStringLiteral("*.") + QString::fromLatin1(format).toLower();
    patterns.removeDuplicates();
    return {TfrmMain::tr("Bitmaps (*.bmp)"),
            TfrmMain::tr("Images (%1)").arg(patterns.join(QLatin1Char(' '))),
            TfrmMain::tr("All files (*)")};
}

} // namespace

TfrmMain::TfrmMain(QWidget *parent)
    : TfrmMain(TOptionsFile::DefaultPath(), nullptr, parent)
{
}

TfrmMain::TfrmMain(const QString &optionsFile, std::function<QString()> gameDirectory, QWidget *parent)
    : QMainWindow(parent)
    , FOptions(TOptionsFile::UsablePath(optionsFile), std::move(gameDirectory))
    , FDocument(FOptions, FPrompts, this)
{
    FDocument.setObjectName(QStringLiteral("document"));
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Palinor"));
    // System menu, minimise and maximise buttons: maximised, the preview gets the screen.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    iml16 = Artwork::ImageList16();
    // The program's identity on the desktop: its icon (also for the dialogs, which have none
    // of their own) and the desktop entry it belongs to.
    QGuiApplication::setWindowIcon(ApplicationIcon());
    setWindowIcon(QGuiApplication::windowIcon());
#ifdef PALINOR_APP_ID
    QGuiApplication::setDesktopFileName(QStringLiteral(PALINOR_APP_ID));
#endif

    CreateControls();
    CreateMenus();
    CreatePopupMenu();

    // The picture filters ask every image plugin what it reads: that is left for the dialog.
    dlgImg.DefaultSuffix = QStringLiteral("bmp");
    dlgImg.FileMustExist = true;

    const TWindowSettings defaults;
    const TWindowLimits limits;
    setMinimumSize(limits.MinFormWidth, limits.MinFormHeight);
    resize(defaults.FormWidth, defaults.FormHeight);
    BkgClick(BkgLight);

    ConnectDocument();
    FormCreate();
    ReportUnusableOptions(optionsFile);
}

TfrmMain::~TfrmMain()
{
    // The controls outlive this destructor's body (their parent deletes them later); nothing
    // they do while going away may reach the window's handlers or its slot table, and the views
    // let go of the model, which goes before them.
    pumColors->OnAdvancedDrawItem = nullptr;
    for (QObject *control :
         {static_cast<QObject *>(lbx), static_cast<QObject *>(pnl), static_cast<QObject *>(img),
          static_cast<QObject *>(lbl), static_cast<QObject *>(FChatView),
          static_cast<QObject *>(lbx->selectionModel()), static_cast<QObject *>(&FModel)})
        control->disconnect(this);
    for (QObject *menu : {static_cast<QObject *>(File1), static_cast<QObject *>(Edit1), static_cast<QObject *>(Tools1),
                          static_cast<QObject *>(mnuView), static_cast<QObject *>(Help1)})
        menu->removeEventFilter(this);
    FChatView->setModel(nullptr);
    lbx->setModel(nullptr);
}

bool TfrmMain::OpenFile(const QString &fileName)
{
    // The document reports a file it cannot open (naming it and what is wrong) as the Open
    // command does.
    bool opened = false;
    const QScopedValueRollback opening(FOpeningFile, true);
    palinor::GuardedCommand(this,
                            [&] { opened = FDocument.OpenPath(QFileInfo(fileName).absoluteFilePath()); });
    pnl->ShowHint(!FDocument.IsOpen());
    pnl->Picture()->ReleaseAhead();
    return opened;
}

void TfrmMain::KeepStartPicturesIn(const QString &folder)
{
    pnl->Picture()->SetAheadCache(TPictureCache(folder));
}

void TfrmMain::AwaitFile()
{
    pnl->ShowHint(false);
    // The list takes the width of the file's names: the picture is drawn for the size after.
    pnl->Picture()->HoldAhead();
}

// --- Creation and destruction ---

void TfrmMain::ConnectDocument()
{
    connect(&FDocument, &TColorDocument::CaptionChanged, this, &QWidget::setWindowTitle);
    connect(&FDocument, &TColorDocument::ModifiedChanged, mnoSave, &QAction::setEnabled);
    // The document has told the model already: the views show the new slots.
    connect(&FDocument, &TColorDocument::DocumentOpened, this, [this] {
        mnoSaveAs->setEnabled(true);
        mnoClose->setEnabled(true);
        DocumentShown();
    });
    connect(&FDocument, &TColorDocument::DocumentClosed, this, [this] {
        mnoSave->setEnabled(false);
        mnoSaveAs->setEnabled(false);
        mnoClose->setEnabled(false);
        DocumentShown();
    });
    connect(&FDocument, &TColorDocument::DiskChangeNoticed, this, &TfrmMain::CheckDiskChangesWhenActive);
    connect(&FDocument, &TColorDocument::DiskColorsChanged, this,
            [this](const QString &notice) { FDiskNotice->Show(notice, 20000); });
}

void TfrmMain::FormCreate()
{
    TWindowSettings s;
    s.Splitter = ListWidth();
    const QRect example = pnl->ExampleGeometry();
    s.LblLeft = example.x();
    s.LblTop = example.y();
    s.LblWidth = example.width();
    s.LblHeight = example.height();
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize screenSize = screen ? screen->geometry().size() : QSize(1024, 768);
    // When the game directory cannot be read, what was read before it (the background) still
    // applies and the window keeps its layout place. Sizes larger than the screen are cut to it
    // without a word: the file is the program's own, and fitting the screen is routine.
    const bool complete =
        palinor::GuardedCommand(this, [&] { FOptions.LoadWindowSettings(s, screenSize, TWindowLimits()); });
    ApplySettings(s, complete);
    ApplyChatSettings(FOptions.ReadChatSettings());
    // A window that closed maximised opens maximised; its normal place is the one just set.
    if (complete && FOptions.ReadMaximized())
        setWindowState(windowState() | Qt::WindowMaximized);
}

void TfrmMain::ApplySettings(const TWindowSettings &s, bool placement)
{
    QAction *const modes[] = {BkgLight, BkgDark, BkgImage};
    BkgClick(modes[int(s.Background)]);
    if (!placement)
        return;
    FDocument.SetInitialDir(s.DefaultDir);
    SetListWidth(s.Splitter);
    // A width other than the default is the player's; the default gives way to the names.
    FFittedListWidth = s.Splitter != TWindowSettings().Splitter ? -1 : 0;
    // The options file keeps the outer size; until the window manager has framed the window
    // the frame is not known, so the size is corrected once it is (ApplyPendingFrameSize).
    resize(s.FormWidth, s.FormHeight);
    move(s.FormLeft, s.FormTop);
    FPendingFrameSize = QSize(s.FormWidth, s.FormHeight);
    pnl->SetExampleGeometry(QRect(s.LblLeft, s.LblTop, s.LblWidth, s.LblHeight));
    dlgImg.Directory = FDocument.InitialDir();
}

void TfrmMain::ApplyPendingFrameSize()
{
    // A maximised window has no normal size to correct yet; it is corrected once restored.
    if (!FPendingFrameSize.isValid() || isMaximized())
        return;
    const QSize frame = frameGeometry().size() - size();
    if (frame.width() <= 0 && frame.height() <= 0)
        return;
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    FNormalFrame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                            outer.right() - inner.right(), outer.bottom() - inner.bottom());
    const QPoint place = pos();
    resize(FPendingFrameSize - frame);
    move(place);
    FPendingFrameSize = QSize();
}

void TfrmMain::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        FDocument.NoticeDiskChanges();
        CheckDiskChangesWhenActive();
    }
}

void TfrmMain::CheckDiskChangesWhenActive()
{
    if (!FDocument.DiskChangePending() || !isActiveWindow())
        return;
    // A writer's steps come as several notices, and a question must not open inside the
    // activation: the file is read once things have settled.
    QTimer::singleShot(250, this, [this] {
        if (isActiveWindow() && !QApplication::activeModalWidget())
            palinor::GuardedCommand(this, [this] { FDocument.CheckDiskChanges(); });
    });
}

void TfrmMain::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    ApplyPendingFrameSize();
}

TWindowSettings TfrmMain::CurrentSettings() const
{
    TWindowSettings s;
    s.Background = FBackground;
    s.DefaultDir = FDocument.InitialDir();
    s.Splitter = ListWidth();
    QRect outer = frameGeometry();
    // Maximised, the options file keeps the normal window's outer rectangle: its client
    // rectangle with its frame, or as set from the file while the frame was never applied.
    if (isMaximized() && normalGeometry().isValid())
        outer = FPendingFrameSize.isValid() ? normalGeometry() : normalGeometry().marginsAdded(FNormalFrame);
    s.FormHeight = outer.height();
    s.FormWidth = outer.width();
    s.FormTop = outer.top();
    s.FormLeft = outer.left();
    // Maximised, the place the example has on the picture of the normal window.
    const QRect example = pnl->ExampleGeometry();
    s.LblHeight = example.height();
    s.LblWidth = example.width();
    s.LblTop = example.y();
    s.LblLeft = example.x();
    return s;
}

void TfrmMain::closeEvent(QCloseEvent *event)
{
    bool canClose = false;
    palinor::GuardedCommand(this, [&] { canClose = FDocument.CloseForWindowClose(); });
    if (!canClose) {
        event->ignore();
        return;
    }
    FormDestroy();
    event->accept();
}

void TfrmMain::FormDestroy()
{
    // The options file holds only placement and settings: a failure to write it is shown and
    // the window still closes.
    palinor::GuardedCommand(
        this, [&] { FOptions.StoreWindowSettings(CurrentSettings(), isMaximized(), CurrentChatSettings()); });
}

// --- Construction ---

void TfrmMain::CreateControls()
{
    const TWindowSettings defaults;
    lbx = new TSlotListBox;
    lbx->setObjectName(QStringLiteral("lbx"));
    lbx->setFont(FormFont(11, true));
    lbx->setModel(&FModel);
    connect(lbx, &TSlotListBox::OnMouseDown, this, &TfrmMain::lbxMouseDown);
    connect(lbx, &TSlotListBox::OnDblClick, this, &TfrmMain::CustomColorClick);
    // The example and the slot information follow the current slot and its row's values.
    connect(lbx->selectionModel(), &QItemSelectionModel::currentChanged, this, &TfrmMain::ShowSelectedExample);
    connect(lbx->selectionModel(), &QItemSelectionModel::selectionChanged, this, &TfrmMain::ShowSelectedExample);
    connect(&FModel, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &first, const QModelIndex &last) {
                const int n = SelectedSlot();
                if (n >= TSlotModel::SlotOf(first) && n <= TSlotModel::SlotOf(last))
                    ShowSelectedExample();
            });
    connect(&FModel, &QAbstractItemModel::modelReset, this, &TfrmMain::ShowSelectedExample);
    // The names are measured again when they may have changed: a new document, new texts.
    connect(&FModel, &QAbstractItemModel::modelReset, this, [this] { FWidestLine = -1; });
    connect(&FModel, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &, const QModelIndex &, const QList<int> &roles) {
                if (roles.isEmpty() || roles.contains(Qt::DisplayRole))
                    FWidestLine = -1;
            });

    spl = new TSplitter;
    spl->setObjectName(QStringLiteral("spl"));

    pnl = new TPreviewPane;
    pnl->setObjectName(QStringLiteral("pnl"));
    connect(pnl, &TPreviewPane::RepositioningChanged, this, &TfrmMain::ShowRepositioning);
    img = pnl->Picture();
    lbl = pnl->Example();
    pnl->SetExampleGeometry(QRect(defaults.LblLeft, defaults.LblTop, defaults.LblWidth, defaults.LblHeight));
    lblHint = pnl->Hint();
    lblHint->setText(tr("Open your game's eqclient.ini: File \u203a Open (Ctrl+O)"));

    FClientArea = new TFormClient(lbx, spl, pnl);
    FClientArea->setFont(FormFont(11));
    FClientArea->SetLeftWidth(defaults.Splitter);
    // A drag of the splitter makes the list's width the player's.
    connect(spl, &TSplitter::OnMoved, this, [this] { FFittedListWidth = -1; });
    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("central"));
    FVisionBar = new TNoticeBar(central);
    FVisionBar->setObjectName(QStringLiteral("barVision"));
    FVisionBar->SetAction(tr("Back to &Normal"));
    FVisionBar->SetClosable(false);
    connect(FVisionBar, &TNoticeBar::ActionClicked, this, [this] { SetColorVision(TColorVision::Normal); });
    FDiskNotice = new TNoticeBar(central);
    FDiskNotice->setObjectName(QStringLiteral("barDiskChange"));
    auto *centralLayout = new QVBoxLayout(central);
    centralLayout->setContentsMargins(0, 0, 0, 0);
    centralLayout->setSpacing(0);
    centralLayout->addWidget(FVisionBar);
    centralLayout->addWidget(FDiskNotice);
    centralLayout->addWidget(FClientArea, 1);
    setCentralWidget(central);
    CreateChatControls();
}

QAction *TfrmMain::AddItem(QMenu *menu, const char *name, const QString &caption,
                           const QKeySequence &shortcut, int glyph)
{
    auto *item = new QAction(caption, menu);
    item->setObjectName(QString::fromLatin1(name));
    if (!shortcut.isEmpty())
        item->setShortcut(shortcut);
    SetGlyph(item, glyph);
    menu->addAction(item);
    return item;
}

QAction *TfrmMain::AddSeparator(QMenu *menu, const char *name)
{
    QAction *separator = menu->addSeparator();
    separator->setObjectName(QString::fromLatin1(name));
    return separator;
}

QMenu *TfrmMain::AddSubmenu(QWidget *parent, const char *name, const QString &caption)
{
    auto *menu = new QMenu(caption, parent);
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    if (auto *bar = qobject_cast<QMenuBar *>(parent))
        bar->addMenu(menu);
    else if (auto *owner = qobject_cast<QMenu *>(parent))
        owner->addMenu(menu);
    return menu;
}

void TfrmMain::SetGlyph(QAction *item, int glyph)
{
    item->setIcon(glyph >= 0 && glyph < iml16.size() ? iml16.at(glyph) : QIcon());
}

int TfrmMain::Tag(const QAction *item)
{
    return item ? item->data().toInt() : 0;
}

namespace {

// Where the player chooses a background, the entry says what it sets, and that the marks (hard
// to read, look-alike) judge the game's chat window whatever the list or the preview is drawn
// on: as a tooltip in the menu and as a status tip.
void explainBackgrounds(const QList<QAction *> &preview, QAction *chatWindow, QAction *listOnPreview,
                        QAction *chatViewOnWindow)
{
    const QString marks = TfrmMain::tr("The marks (\u26a0 hard to read, look-alike) always judge your colors on "
                                       "the game's chat window.");
    const auto explain = [&marks](QAction *item, const QString &what) {
        const QString tip = what + QLatin1Char(' ') + marks;
        item->setToolTip(tip);
        item->setStatusTip(tip);
    };
    for (QAction *item : preview)
        explain(item, TfrmMain::tr("What the preview shows the example line on."));
    explain(chatWindow, TfrmMain::tr("The color and opacity of your chat window in the game."));
    explain(listOnPreview, TfrmMain::tr("Draws the list on the preview's background; every line keeps the "
                                        "swatch of its color."));
    explain(chatViewOnWindow, TfrmMain::tr("Draws the chat view on the game's chat window; without it, on the "
                                           "preview's background."));
}

} // namespace

void TfrmMain::CreateMenus()
{
    mnuMain = menuBar();
    mnuMain->setObjectName(QStringLiteral("mnuMain"));
    KeepMenuBarEnter(mnuMain);

    File1 = AddSubmenu(mnuMain, "File1", tr("&File"));
    mnpOpen =
        AddItem(File1, "mnpOpen", tr("&Open..."), QKeySequence(Qt::CTRL | Qt::Key_O), Artwork::giOpenFolder);
    mnoSave = AddItem(File1, "mnoSave", tr("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S), Artwork::giDiskette);
    // Set here, not as QKeySequence::SaveAs: that is empty on some systems.
    mnoSaveAs = AddItem(File1, "mnoSaveAs", tr("Save &As..."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    mnoClose = AddItem(File1, "mnoClose", tr("&Close"));
    N1 = AddSeparator(File1, "N1");
    mnoExit = AddItem(File1, "mnoExit", tr("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_X), Artwork::giDoor);
    // Ctrl+Q as well, as programs on Linux end; the menu shows the first.
    mnoExit->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::CTRL | Qt::Key_Q)});
    mnoSave->setEnabled(false);
    mnoSaveAs->setEnabled(false);
    mnoClose->setEnabled(false);
    connect(mnpOpen, &QAction::triggered, this, &TfrmMain::OpenClick);
    connect(mnoSave, &QAction::triggered, this, &TfrmMain::mnoSaveClick);
    connect(mnoSaveAs, &QAction::triggered, this, &TfrmMain::mnoSaveAsClick);
    connect(mnoClose, &QAction::triggered, this, &TfrmMain::CloseClick);
    connect(mnoExit, &QAction::triggered, this, &TfrmMain::ExitClick);

    Tools1 = AddSubmenu(mnuMain, "Tools1", tr("&Tools"));
    // The backgrounds in two named groups: the preview's here, the game's chat window (which
    // the marks judge) in CreateChatMenus.
    Tools1->addSection(tr("Preview background"))->setObjectName(QStringLiteral("secPreviewBack"));
    Background1 = AddSubmenu(Tools1, "Background1", tr("&Background"));
    BkgLight =
        AddItem(Background1, "BkgLight", tr("&Light"), QKeySequence(Qt::Key_BracketLeft), Artwork::giLight);
    BkgDark =
        AddItem(Background1, "BkgDark", tr("&Dark"), QKeySequence(Qt::Key_BracketRight), Artwork::giDark);
    BkgImage =
        AddItem(Background1, "BkgImage", tr("&Image"), QKeySequence(Qt::Key_Backslash), Artwork::giPicture);
    BkgLight->setData(0);
    BkgDark->setData(1);
    BkgImage->setData(2);
    N6 = AddSeparator(Background1, "N6");
    mnoLoadImg = AddItem(Background1, "mnoLoadImg", tr("Load Ima&ge..."));
    for (QAction *item : {BkgLight, BkgDark, BkgImage})
        connect(item, &QAction::triggered, this, [this, item] { BkgClick(item); });
    connect(mnoLoadImg, &QAction::triggered, this, &TfrmMain::mnoLoadImgClick);

    mnoPosLbl = AddItem(Tools1, "mnoPosLbl", tr(kPosLblCaption), {}, Artwork::giExampleSign);
    connect(mnoPosLbl, &QAction::triggered, this, &TfrmMain::lblDblClick);

    N2 = AddSeparator(Tools1, "N2");
    mnoColors = AddSubmenu(Tools1, "mnoColors", tr("Select &Color"));
    Custom1 = AddItem(mnoColors, "Custom1", tr("&Custom..."), QKeySequence(Qt::Key_Enter), Artwork::giRainbow);
    // Enter on the keypad (shown) and on the main keyboard.
    Custom1->setShortcuts({QKeySequence(Qt::Key_Enter), QKeySequence(Qt::Key_Return)});
    connect(Custom1, &QAction::triggered, this, &TfrmMain::CustomColorClick);
    N4 = AddSeparator(mnoColors, "N4");
    QAction **toolsPresets[] = {&N1Red1,  &N2Orange1,   &N3Yellow1, &N4Green1, &N5LightBlue1,
                                &N6Blue1, &N7DarkBlue2, &N8Violet2, &N9White2, &N0BlackWhite1};
    for (size_t i = 0; i < kPresets.size(); ++i) {
        const TPreset &preset = kPresets[i];
        QAction *item = AddItem(mnoColors, preset.Name, tr(preset.Caption), QKeySequence(Qt::CTRL | preset.Key),
                                preset.Glyph);
        item->setData(int(preset.Color));
        connect(item, &QAction::triggered, this, [this, item] { ColorClick(item); });
        *toolsPresets[i] = item;
    }
    mnoDefaultColor =
        AddItem(Tools1, "mnoDefaultColor", tr("&Default Color"), QKeySequence(Qt::CTRL | Qt::Key_D));
    // In the popup it shows the colour the slot would get (mnoDefColorAdvancedDrawItem).
    mnoDefaultColor->setProperty("OwnerDraw", true);
    connect(mnoDefaultColor, &QAction::triggered, this, &TfrmMain::DefColorClick);
    mnoRestore = AddSubmenu(Tools1, "mnoRestore", tr("Default &All Colors"));
    mnoRestoreEQ = AddItem(mnoRestore, "mnoRestoreEQ", tr("&EQ Nov 15, 2000"), {}, Artwork::giShield);
    mnoRestoreTarv = AddItem(mnoRestore, "mnoRestoreTarv", tr("&Tarv's Picks"), {}, Artwork::giSkull);
    for (QAction *item : {mnoRestoreEQ, mnoRestoreTarv})
        connect(item, &QAction::triggered, this, [this, item] { mnoRestoreClick(item); });
    N3 = AddSeparator(Tools1, "N3");
    mnoEditDescription = AddItem(Tools1, "mnoEditDescription", tr("Edit &Text..."),
                                 QKeySequence(Qt::Key_Insert), Artwork::giNotepad);
    connect(mnoEditDescription, &QAction::triggered, this, &TfrmMain::EditDescription);
    // The slot commands act wherever the selection shows (the list, the chat view, the
    // example): their shortcuts belong to the whole window, whichever control has the focus.
    for (QAction *item : {Custom1, N1Red1, N2Orange1, N3Yellow1, N4Green1, N5LightBlue1, N6Blue1, N7DarkBlue2,
                          N8Violet2, N9White2, N0BlackWhite1, mnoDefaultColor, mnoEditDescription}) {
        item->setShortcutContext(Qt::WindowShortcut);
        // The popup shows the shortcuts as the menu bar's menus do, on every system.
        item->setShortcutVisibleInContextMenu(true);
        addAction(item);
    }

    Help1 = AddSubmenu(mnuMain, "Help1", tr("&Help"));
    QAction *mnoGuide = AddItem(Help1, "mnoGuide", tr("Palinor &Guide"));
    connect(mnoGuide, &QAction::triggered, this, [this] { palinor::ShowGuide(this); });
    mnoAbout = AddItem(Help1, "mnoAbout", tr("&About..."));
    connect(mnoAbout, &QAction::triggered, this, &TfrmMain::mnoAboutClick);

    CreateDocumentEntries();

    // A separator never leads, trails or follows another.
    for (QMenu *menu : {File1, Tools1, Background1, mnoColors, mnoRestore, Help1})
        menu->setSeparatorsCollapsible(true);
    CreateChatMenus();
    explainBackgrounds({Background1->menuAction(), BkgLight, BkgDark, BkgImage, mnoLoadImg}, mnoChatBackground,
                       mnoListPreviewBack, mnoChatGameWindow);
    for (QMenu *menu : {Tools1, Background1, mnuView})
        menu->setToolTipsVisible(true);
    for (QMenu *menu : {File1, Edit1, Tools1, mnuView, Help1})
        menu->installEventFilter(this);
    // Escape anywhere in the window (the chat view, the preview) brings the focus back to the list.
    auto *back = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    back->setObjectName(QStringLiteral("scEscape"));
    connect(back, &QShortcut::activated, this, [this] {
        if (lbx->isVisible())
            lbx->setFocus(Qt::ShortcutFocusReason);
    });
}

void TfrmMain::CreatePopupMenu()
{
    pumColors = new TOwnerDrawMenu(this);
    pumColors->setObjectName(QStringLiteral("pumColors"));
    pumColors->setSeparatorsCollapsible(true);
    pumColors->OnAdvancedDrawItem = [this](QAction *item, QPainter &canvas, const QRect &rect,
                                           QStyle::State state) {
        if (item == mnoDefaultColor)
            mnoDefColorAdvancedDrawItem(item, canvas, rect, state);
    };

    // The same entries as in the Tools menu: one command each, with its one shortcut.
    pumColors->addAction(mnoDefaultColor);
    pumColors->addAction(Custom1);
    for (QAction *item : {N1Red1, N2Orange1, N3Yellow1, N4Green1, N5LightBlue1, N6Blue1, N7DarkBlue2, N8Violet2,
                          N9White2, N0BlackWhite1})
        pumColors->addAction(item);
    N5 = AddSeparator(pumColors, "N5");
    pumColors->addAction(mnoEditDescription);
    ShowSlotCommands(false);

    // Shift+F10 opens the popup menu of the focused list as the Menu key does, beside the
    // selected line; without an attached popup it does nothing.
    auto *menuKey =
        new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), lbx, nullptr, nullptr, Qt::WidgetShortcut);
    connect(menuKey, &QShortcut::activated, lbx, [this] {
        QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(), QCursor::pos());
        QCoreApplication::sendEvent(lbx, &request);
    });
}

// --- Slot list ---

void TfrmMain::DocumentShown()
{
    const int count = FSlotTable.SlotCount();
    lbx->setFocus();
    if (count > 0) {
        lbx->SetItemIndex(0);
        lbx->SetPopupMenu(pumColors);
        ShowSlotCommands(true);
        // Until the player sets the list's width it follows the names of the file opened.
        FitListWidth();
        pnl->Picture()->ReleaseAhead();
    } else {
        lbx->SetPopupMenu(nullptr);
        ShowSlotCommands(false);
    }
    if (!FOpeningFile)
        pnl->ShowHint(!FDocument.IsOpen());
    ShowSelectedExample();
}

int TfrmMain::SelectedSlot() const
{
    // The focused line; with several lines selected it is the one the preview shows.
    return lbx->ItemIndex() + 1;
}

void TfrmMain::ShowSelectedExample()
{
    const int n = SelectedSlot();
    UpdateSlotInfo();
    if (n < 1 || n > FSlotTable.SlotCount()) {
        lbl->SetCaption(QString());
        return;
    }
    lbl->SetFontColor(DisplayColor(FSlotTable.SlotColor(n)));
    lbl->SetCaption(FModel.data(FModel.IndexOf(n), TSlotModel::ExampleRole).toString());
}

int TfrmMain::WidestListLine() const
{
    // Measured once for the names shown and the list's font: a resize only compares.
    if (FWidestLine < 0 || FWidestLineFont != lbx->font() || FWidestLineHeight != lbx->ItemHeight()) {
        FWidestLineFont = lbx->font();
        FWidestLineHeight = lbx->ItemHeight();
        // A line is its marks, swatch and number, then its name: only the names differ.
        const int marksAndNumber = TSlotDelegate::LineWidth(FWidestLineFont, FWidestLineHeight, QString());
        QStringList names;
        for (int n = 1; n <= FSlotTable.SlotCount(); ++n)
            names.append(FModel.data(FModel.IndexOf(n)).toString());
        FWidestLine = marksAndNumber + WidestText(FWidestLineFont, names);
    }
    return FWidestLine;
}

int TfrmMain::FittingListWidth() const
{
    const int frame = 2 * lbx->frameWidth() + lbx->verticalScrollBar()->sizeHint().width();
    const int wanted = WidestListLine() + frame;
    // Never narrower than the default, never more than two fifths of the window.
    const int widest_allowed = std::max(TWindowSettings().Splitter, width() * 2 / 5);
    return std::clamp(wanted, TWindowSettings().Splitter, widest_allowed);
}

void TfrmMain::FitListWidth()
{
    if (FFittedListWidth < 0 || FSlotTable.SlotCount() == 0)
        return;
    FFittedListWidth = FittingListWidth();
    SetListWidth(FFittedListWidth);
}

void TfrmMain::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // Before the first file the list keeps its width; nothing is measured before it shows.
    if (FFittedListWidth > 0)
        FitListWidth();
}

void TfrmMain::lbxMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers, int X, int Y)
{
    if (Button != Qt::RightButton)
        return;
    const int index = lbx->ItemAtPos(QPoint(X, Y));
    if (index >= 0)
        lbx->SelectForPopup(index);
}

TColor TfrmMain::DisplayColor(TColor Color) const
{
    return TSlotDelegate::ShownColor(Color, FBackColor == DarkBackColor, FColorVision);
}

void TfrmMain::ShowSlotCommands(bool Enabled)
{
    for (QAction *item : {mnoColors->menuAction(), Custom1, N1Red1, N2Orange1, N3Yellow1, N4Green1, N5LightBlue1,
                          N6Blue1, N7DarkBlue2, N8Violet2, N9White2, N0BlackWhite1, mnoDefaultColor,
                          mnoRestore->menuAction(), mnoEditDescription})
        item->setEnabled(Enabled);
    ShowChatCommands(Enabled);
}

int TfrmMain::ListWidth() const
{
    return FClientArea->LeftWidth();
}

void TfrmMain::SetListWidth(int width)
{
    FClientArea->SetLeftWidth(width);
}

// --- Commands whose work lives with the document and the dialogs ---

void TfrmMain::OpenClick()
{
    palinor::GuardedCommand(this, [this] { FDocument.Open(); });
}

void TfrmMain::mnoSaveClick()
{
    palinor::GuardedCommand(this, [this] { FDocument.Save(); });
}

void TfrmMain::mnoSaveAsClick()
{
    palinor::GuardedCommand(this, [this] { FDocument.SaveAs(); });
}

void TfrmMain::CloseClick()
{
    palinor::GuardedCommand(this, [this] { FDocument.CloseDocument(); });
}

void TfrmMain::ExitClick()
{
    close();
}

// Each slot command first checks that its entry is enabled: a direct call (a double click on
// the list) comes without the entry.

void TfrmMain::ColorClick(QAction *Sender)
{
    if (!mnoColors->menuAction()->isEnabled() || !Sender)
        return;
    const TColor color = static_cast<TColor>(Tag(Sender));
    ApplyColors([color](int) { return color; });
}

void TfrmMain::CustomColorClick()
{
    if (!mnoColors->menuAction()->isEnabled() || lbx->ItemIndex() < 0)
        return;
    const int n = SelectedSlot();
    if (n > FSlotTable.SlotCount())
        return;
    ChooseColorLive();
}

void TfrmMain::ChooseColorLive()
{
    const QList<int> chosenSlots = SelectedSlots();
    if (chosenSlots.isEmpty())
        return;
    // While the dialog is open the slots show the colour it offers: the document's preview, past
    // the history, so that nothing of it is a step or marks the document modified. The colours
    // they had go back before the dialog's answer is applied.
    TSlotDocument &document = FDocument.Slots();
    QString title;
    if (chosenSlots.size() == 1) {
        const int n = chosenSlots.first();
        title = tr("Color of slot %1 \u00b7 %2").arg(n).arg(FModel.data(FModel.IndexOf(n)).toString());
    } else {
        title = tr("Color of %n slots", nullptr, int(chosenSlots.size()));
    }
    QColor chosen = ToQColor(document.SlotColor(chosenSlots.first()));
    const bool accepted = palinor::TModalHost::Instance().ChooseColor(
        this, title, chosen, [&](const QColor &offered) {
            if (!offered.isValid())
                return;
            QList<QPair<int, TColor>> colors;
            for (int n : chosenSlots)
                colors.append({n, FromQColor(offered)});
            document.PreviewColors(colors);
        });
    document.EndPreview();
    if (!accepted || !chosen.isValid())
        return;
    const TColor color = FromQColor(chosen);
    ApplyColors([color](int) { return color; });
}

void TfrmMain::DefColorClick()
{
    if (!mnoDefaultColor->isEnabled())
        return;
    const int n = SelectedSlot();
    if (n < 1 || n > FSlotTable.SlotCount())
        return;
    ApplyColors([](int slot) { return DefaultSlotColor(slot); });
}

void TfrmMain::mnoDefColorAdvancedDrawItem(QAction *, QPainter &ACanvas, const QRect &ARect, QStyle::State)
{
    // The entry reads as the other commands do; where they show a glyph it shows the colour
    // the slot would get, as a swatch of the word "Aa" on the current background.
    const int size = std::min(16, ARect.height() - 4);
    const QRect swatch(ARect.left() + 4, ARect.top() + (ARect.height() - size) / 2, size, size);
    ACanvas.save();
    ACanvas.fillRect(swatch, ToQColor(SeenColor(FBackColor)));
    ACanvas.setPen(QColor(128, 128, 128));
    ACanvas.drawRect(swatch.adjusted(0, 0, -1, -1));
    QFont font = ACanvas.font();
    font.setBold(true);
    font.setPixelSize(std::max(6, size - 6));
    ACanvas.setFont(font);
    ACanvas.setPen(ToQColor(DisplayColor(DefaultSlotColor(SelectedSlot()))));
    ACanvas.drawText(swatch, Qt::AlignCenter | Qt::TextSingleLine, QStringLiteral("Aa"));
    ACanvas.restore();
}

void TfrmMain::mnoRestoreClick(QAction *Sender)
{
    if (!mnoRestore->menuAction()->isEnabled())
        return;
    const auto palette =
        Sender == mnoRestoreEQ ? TColorDocument::TPalette::EQNov2000 : TColorDocument::TPalette::TarvsPicks;
    palinor::GuardedCommand(this, [&] { FDocument.RestorePalette(palette); });
}

void TfrmMain::EditDescription()
{
    if (!mnoEditDescription->isEnabled())
        return;
    TSlotDocument &document = FDocument.Slots();
    const int n = SelectedSlot();
    if (!document.HasSlot(n))
        return;
    QString description = document.SlotDescription(n);
    QString example = document.SlotExample(n);
    if (!EditSlotTexts(this, n, description, example))
        return;
    document.SetTexts(n, description, example);
}

void TfrmMain::mnoAboutClick()
{
    ShowAbout(this, FOptions.MakerPage());
}

// --- Preview ---

void TfrmMain::BkgClick(QAction *Sender)
{
    FBackground = TBackground(Tag(Sender));
    FBackColor = FBackground == TBackground::Dark ? DarkBackColor : LightBackColor;
    img->setVisible(FBackground == TBackground::Image);
    ApplyListBackground();
    pnl->SetColor(SeenColor(FBackColor));
    ShowSelectedExample();
    if (pumColors)
        pumColors->update();
}

void TfrmMain::mnoLoadImgClick()
{
    if (dlgImg.Filters.isEmpty())
        dlgImg.Filters = pictureFilters();
    const QString fileName = palinor::TModalHost::Instance().OpenFileName(this, dlgImg);
    if (fileName.isEmpty())
        return;
    QImageReader reader(fileName);
    reader.setDecideFormatFromContent(true);
    QImage picture;
    if (!reader.read(&picture) || picture.isNull()) {
        palinor::ShowError(this, tr("Error"), tr("The image file is not compatible."));
        return;
    }
    // The example stays where it is, now a place on the new picture.
    pnl->SetPicture(picture);
    BkgClick(BkgImage);
}

void TfrmMain::lblDblClick()
{
    pnl->SetRepositioning(!pnl->Repositioning());
}

void TfrmMain::ShowRepositioning(bool on)
{
    if (!mnoPosLbl)
        return;
    mnoPosLbl->setText(tr(on ? kSecureLblCaption : kPosLblCaption));
    SetGlyph(mnoPosLbl, on ? Artwork::giCheckMark : Artwork::giExampleSign);
}

bool TfrmMain::eventFilter(QObject *watched, QEvent *event)
{
    // Escape closes a menu and leaves the menu bar too: the focus goes back to the list at
    // once, not after a second Escape that nothing shows is needed.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape
        && qobject_cast<QMenu *>(watched) && static_cast<QMenu *>(watched)->parentWidget() == mnuMain) {
        QTimer::singleShot(0, this, [this] {
            if (mnuMain->activeAction() || mnuMain->hasFocus()) {
                QKeyEvent leave(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QCoreApplication::sendEvent(mnuMain, &leave);
            }
            if (lbx->isVisible())
                lbx->setFocus(Qt::ShortcutFocusReason);
        });
    }
    return QMainWindow::eventFilter(watched, event);
}

// --- Later starts of the program ---

namespace {

// A prompt or a file dialog belongs to a command that is still running; opening another
// document from inside it would pull the document from under that command, so the file waits.
void openWhenNoDialog(TfrmMain *frmMain, const QString &fileName)
{
    if (QApplication::activeModalWidget()) {
        QTimer::singleShot(250, frmMain, [frmMain, fileName] { openWhenNoDialog(frmMain, fileName); });
        return;
    }
    frmMain->OpenFile(fileName);
}

} // namespace

void TfrmMain::OpenFromAnotherCopy(const QString &fileName)
{
    RaiseFromAnotherCopy();
    openWhenNoDialog(this, fileName);
}

void TfrmMain::RaiseFromAnotherCopy()
{
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}
