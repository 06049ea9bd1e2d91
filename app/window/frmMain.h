// SPDX-License-Identifier: MIT
#pragma once
// The main window: the slot list on the left, the preview pane with its background picture
// and example label (or the chat view) on the right, a splitter between them, the main menu and
// the list's popup menu. The window owns the open document (whose slots hold the slot model that
// the list, the preview and the chat view all show) and the one selection the views share.
//
// Its controls and menu entries are its own: other code reaches them as a user does, through
// the menus (the entries' object names), the keyboard and the model.

#include "ColorDocument.h"
#include "ColorVision.h"
#include "Contrast.h"
#include "ModalHost.h"
#include "OptionsFile.h"
#include "PreviewPane.h"
#include "SlotLine.h"
#include "SlotListBox.h"
#include "SlotModel.h"
#include "SlotTable.h"
#include "WindowPrompts.h"

#include <QFont>
#include <QIcon>
#include <QList>
#include <QMainWindow>
#include <QStyle>

#include <functional>

class QAction;
class QItemSelectionModel;
class QCloseEvent;
class QLabel;
class TChatView;
class QMoveEvent;
class QResizeEvent;
class QMenu;
class QMenuBar;
class TFormClient;
class TNoticeBar;
class TOrvLabel;
class TOwnerDrawMenu;
class TSplitter;

class TfrmMain : public QMainWindow {
    Q_OBJECT
public:
    // The options file at its usual place (TOptionsFile::DefaultPath) and the game directory
    // as GameDirectory() finds it.
    explicit TfrmMain(QWidget *parent = nullptr);
    // The given options file and game directory lookup (which may throw palinor::Exception).
    TfrmMain(const QString &optionsFile, std::function<QString()> gameDirectory, QWidget *parent = nullptr);
    ~TfrmMain() override;

    // Opens a file as the Open command would, without the dialog. A file that does not exist
    // or cannot be read is reported in the error box; the window then has no document.
    bool OpenFile(const QString &fileName);
    // Before the window first shows, when OpenFile follows at once: the empty window's hint is
    // then neither laid out nor drawn for nothing (OpenFile shows it again if no file opens),
    // and the picture is drawn once, for the preview's size with the file's list.
    void AwaitFile();
    // The picture drawn for the first frame is kept in folder for the next start (empty: not
    // kept). Set before the window shows.
    void KeepStartPicturesIn(const QString &folder);

    // --- Preview ---
    static constexpr TColor LightBackColor = 0x0088A8B8;
    static constexpr TColor DarkBackColor = 0x000B151A;
    // Width of the slot list as the options file keeps it; at least 30, and narrowed while the
    // window is too small.
    int ListWidth() const;

    // --- Later starts of the program ---
    // A later start named a file (an absolute path): the window comes to the front and opens it
    // as Open does, with the save prompt when the document is modified. While a dialog of the
    // window is open the file waits until it has closed.
    void OpenFromAnotherCopy(const QString &fileName);
    // A later start without a file: the window comes to the front.
    void RaiseFromAnotherCopy();

protected:
    // The close query (FormCloseQuery), then, when the window may close, FormDestroy.
    void closeEvent(QCloseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    // Coming back to the window re-reads a file that another program changed meanwhile.
    void changeEvent(QEvent *event) override;
    // Until the player sets the list's width, it follows the window's.
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    // File menu.
    void OpenClick();
    void mnoSaveClick();
    void mnoSaveAsClick();
    void CloseClick();
    void ExitClick();
    // Colour commands.
    void ColorClick(QAction *Sender);
    void CustomColorClick();
    void DefColorClick();
    void mnoDefColorAdvancedDrawItem(QAction *Sender, QPainter &ACanvas, const QRect &ARect,
                                     QStyle::State State);
    void mnoRestoreClick(QAction *Sender);
    void EditDescription();
    void mnoAboutClick();
    // Preview.
    void BkgClick(QAction *Sender);
    void mnoLoadImgClick();
    // Reposition Example / Secure Example.
    void lblDblClick();
    // Slot list.
    void lbxMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    // Chat view and readable colours.
    void mnoChatViewClick();
    void mnoChatGameWindowClick();
    void mnoListPreviewBackClick();
    void mnoMakeReadableClick();
    void mnoMakeAllReadableClick();
    void mnoMakeDistinctClick();
    void mnoChatBackgroundClick();
    void ExportClick();
    void ImportClick(bool selectedOnly);

private:
    // --- Document, selection and readability ---
    // The window's values that the options file keeps, as they are now.
    TWindowSettings CurrentSettings() const;
    TChatSettings CurrentChatSettings() const;
    // The current slot (the one the preview shows), 0 when none is selected.
    int SelectedSlot() const;
    // The slots that colour commands act on: every selected line, in list order; the focused
    // line when none is selected.
    QList<int> SelectedSlots() const;
    // The player's chat window in the game and the colour text is read on there: every
    // readability verdict is made against it, whatever the list or the preview shows.
    void SetChatWindowBack(const TChatWindowBack &value);
    TColor ReadingBackColor() const { return FChatWindow.Reference(); }
    // The simulated colour vision that the list, the preview and the chat view show.
    void SetColorVision(TColorVision vision);
    // A colour as the chosen vision sees it.
    TColor SeenColor(TColor color) const { return ColorVision::Simulate(color, FColorVision); }

    // --- Controls (named as the window's layout names them) ---
    TSlotListBox *lbx = nullptr;
    TSplitter *spl = nullptr;
    TPreviewPane *pnl = nullptr;
    // The pane's picture and example sign.
    TPictureBox *img = nullptr;
    TOrvLabel *lbl = nullptr;
    QMenuBar *mnuMain = nullptr;
    TOwnerDrawMenu *pumColors = nullptr;
    QList<QIcon> iml16;
    // What an empty window says to do (the pane's hint).
    QLabel *lblHint = nullptr;

    // The picture dialog's settings; the modal host shows them.
    palinor::TFileDialogRequest dlgImg;

    // Main menu. A submenu's own entry is its menuAction().
    QMenu *File1 = nullptr;
    QAction *mnpOpen = nullptr, *mnoSave = nullptr, *mnoSaveAs = nullptr, *mnoClose = nullptr, *N1 = nullptr,
            *mnoExit = nullptr;
    QMenu *Tools1 = nullptr, *Background1 = nullptr;
    QAction *BkgLight = nullptr, *BkgDark = nullptr, *BkgImage = nullptr, *N6 = nullptr,
            *mnoLoadImg = nullptr, *mnoPosLbl = nullptr, *N2 = nullptr;
    QMenu *mnoColors = nullptr;
    QAction *Custom1 = nullptr, *N4 = nullptr, *N1Red1 = nullptr, *N2Orange1 = nullptr, *N3Yellow1 = nullptr,
            *N4Green1 = nullptr, *N5LightBlue1 = nullptr, *N6Blue1 = nullptr, *N7DarkBlue2 = nullptr,
            *N8Violet2 = nullptr, *N9White2 = nullptr, *N0BlackWhite1 = nullptr, *mnoDefaultColor = nullptr;
    QMenu *mnoRestore = nullptr;
    QAction *mnoRestoreEQ = nullptr, *mnoRestoreTarv = nullptr, *N3 = nullptr, *mnoEditDescription = nullptr;
    QMenu *Help1 = nullptr;
    QAction *mnoAbout = nullptr;

    // The slot list's popup menu holds the same entries as Tools > Select Color and the Tools
    // menu (Default Color, Custom..., the presets, Edit Text...), not copies of them.
    QAction *N5 = nullptr;

    // The View menu and the chat view's entries; the readable-colour commands at the end of
    // the Tools menu (disabled with the other slot commands).
    QMenu *mnuView = nullptr;
    QAction *mnoChatView = nullptr, *mnoChatGameWindow = nullptr, *N8 = nullptr,
            *mnoListPreviewBack = nullptr, *N9 = nullptr, *mnoMakeReadable = nullptr,
            *mnoMakeAllReadable = nullptr, *mnoMakeDistinct = nullptr, *mnoChatBackground = nullptr;
    // View > "Color Vision": one entry per TColorVision, in its order.
    QMenu *mnoColorVision = nullptr;
    QList<QAction *> mnoVisions;
    // The selected slot's number, channel and contrast above the example.
    QLabel *lblSlotInfo = nullptr;

    // Edit menu, colour sets and recent files.
    QMenu *Edit1 = nullptr;
    QAction *mnoUndo = nullptr, *mnoRedo = nullptr;
    QMenu *mnoRecent = nullptr;
    QAction *N10 = nullptr, *mnoExport = nullptr, *mnoImport = nullptr, *mnoImportSelected = nullptr;

    // A menu entry's tag, its data: a colour value or a background mode.
    static int Tag(const QAction *item);

    // The colour in which a slot colour is drawn on the current background: black is drawn
    // white on the dark background.
    TColor DisplayColor(TColor Color) const;
    void FormCreate();
    void FormDestroy();
    void ApplySettings(const TWindowSettings &s, bool placement);
    // The window follows the document: its caption, its File entries, the list's selection.
    void ConnectDocument();
    // Gives the window the outer size asked for once the window manager's frame is known.
    void ApplyPendingFrameSize();
    void CreateControls();
    void CreateMenus();
    void CreatePopupMenu();
    QAction *AddItem(QMenu *menu, const char *name, const QString &caption, const QKeySequence &shortcut = {},
                     int glyph = -1);
    QAction *AddSeparator(QMenu *menu, const char *name);
    QMenu *AddSubmenu(QWidget *parent, const char *name, const QString &caption);
    void SetGlyph(QAction *item, int glyph);
    // A document was opened or closed: the list's selection, focus, popup and commands follow.
    void DocumentShown();
    // Shows the current slot's example in the slot's display colour.
    void ShowSelectedExample();
    // Enables or disables the slot commands: their entries stay in the menus, and their
    // shortcuts act window-wide only while enabled.
    void ShowSlotCommands(bool Enabled);
    // The menu entry names what a click on it does next: reposition or secure the example.
    void ShowRepositioning(bool on);
    void SetListWidth(int width);
    // The list's width that shows the longest slot name whole at the list's font, within two
    // fifths of the window.
    int FittingListWidth() const;
    // The widest line a slot name needs in the list, measured once for the names and the font.
    int WidestListLine() const;
    // Fits the list's width to the names and the window again, unless it is the player's.
    void FitListWidth();
    // Gives every selected slot the colour colorOf(n) as one undo step; returns whether a
    // colour changed.
    bool ApplyColors(const std::function<TColor(int n)> &colorOf);
    // The colour dialog for the selected slots: the views follow the colour chosen in it (the
    // document's preview), Cancel puts the colours back, OK makes it one undo step.
    void ChooseColorLive();
    // Rebuilds "Open &Recent" from the options file ("&1 <file>" ... "&8 <file>").
    void FillRecentMenu();
    // Game channels, chat view and readable colours (frmMainChat.cpp).
    void CreateChatControls();
    void CreateChatMenus();
    void ApplyChatSettings(const TChatSettings &s);
    void ShowChatCommands(bool Enabled);
    void UpdateSlotInfo();
    void ApplyListBackground();
    // The list's marks and the chat view follow the chat window and the vision.
    void ApplyReadingSettings();
    // The bar that names the simulated colour vision, shown while one is on.
    void UpdateVisionBar();
    // Re-reads the document's file when another program changed it, once the window is the
    // player's again.
    void CheckDiskChangesWhenActive();
    void CreateDocumentEntries();
    void UpdateDocumentEntries();
    // Says once, at start, that the options file named could not be used (and where the options
    // go instead).
    void ReportUnusableOptions(const QString &optionsFile);

    TOptionsFile FOptions;
    TWindowPrompts FPrompts{this};
    // The open document, the only writer of the slots; the views show its model.
    TColorDocument FDocument;
    const TSlotTable &FSlotTable = FDocument.Slots().Table();
    TSlotModel &FModel = FDocument.Slots().Model();
    // The outer size the options file asked for, until the frame's size is known.
    QSize FPendingFrameSize;
    // The frame around the normal (not maximised) window, once known.
    QMargins FNormalFrame;
    TFormClient *FClientArea = nullptr;
    // Over the views: that a simulated colour vision is on, and that the file changed on disk.
    TNoticeBar *FVisionBar = nullptr;
    TNoticeBar *FDiskNotice = nullptr;
    TChatView *FChatView = nullptr;
    TChatWindowBack FChatWindow;
    TColorVision FColorVision = TColorVision::Normal;
    // The list's width as the window last fitted it to the names: 0 before the first file, -1
    // once the width is the player's (from the options file or the splitter).
    int FFittedListWidth = 0;
    // OpenFile is under way: the close that comes first does not bring up the empty window's
    // hint, which the opened file would only hide again.
    bool FOpeningFile = false;
    // WidestListLine's measure and the font and line height it was made for; -1: to be measured.
    mutable int FWidestLine = -1;
    mutable QFont FWidestLineFont;
    mutable int FWidestLineHeight = 0;

    TColor FBackColor = LightBackColor;
    TBackground FBackground = TBackground::Light;

    // Schemes menu (frmMainSchemes.cpp)
    QMenu *mnuSchemes = nullptr;
    QAction *mnoBrowseSchemes = nullptr, *mnoSaveScheme = nullptr, *NSchemes1 = nullptr;
    // One entry per palette and built-in scheme, each opening the schemes window at it.
    QList<QAction *> mnoSchemeEntries;
    void CreateSchemesMenu();
    // The entries are enabled while a document is open.
    void UpdateSchemesMenu();
    // The schemes window, at the scheme of that id (TSchemesDialog's ids; "": the first).
    void BrowseSchemes(const QString &schemeId = QString());
    void mnoSaveSchemeClick();
    // The player's own schemes: the "schemes" folder beside the options file.
    QString SchemesFolder() const;
    // Gives the slots the scheme's colors as one undo step named after it.
    bool ApplyScheme(const QList<QPair<int, TColor>> &colors, const QString &name);
};
