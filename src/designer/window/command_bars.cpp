/*
 * Builds the tool bars, the main menu and the context menus of the design window from tables of
 * names, and adapts them to the page, the pointer and the selection. Fill turns each name into an
 * action or a widget and works through submenus by way of NewMenu. Commands are shared actions:
 * hiding or renaming one shows in each bar and menu that holds it. ApplyHostSettings then hides
 * what the host has listed, and the preparation of the grid's popup has to respect that list again
 * each time.
 */
#include "designer/window/command_bars.h"

#include <algorithm>
#include <string_view>

#include <QContextMenuEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabBar>
#include <QToolButton>

#include "designer/design_form.h"
#include "designer/window/design_area.h"
#include "designer/window/format_tools.h"
#include "designer/window/formula_box.h"
#include "designer/window/object_palette.h"
#include "designer/window/tool_windows.h"
#include "designer/workspace/work_space.h"
#include "model/report.h"
#include "platform/files.h"
#include "platform/graphics/screen_units.h"
#include "platform/rounding.h"
#include "widgets/dialog_form.h"

namespace qv {
namespace {

// An item is the name of a command, of a submenu or of a format tool; "-" is a separator.
constexpr const char* kFileMenu[] = {"FileOpen", "FileSave",     "N27", "NSavePageAs", "FileClose", "-",
                                     "NAddPage", "NAddDlg",      "N37", "NDelPage",    "-",         "NPageSetup",
                                     "NPageHF",  "NReportStyle", "-",   "NPreview",    "NPrint",    "NPrintCon",
                                     "-",        "FileExit"};
constexpr const char* kEditMenu[] = {"NUndo", "NRedo", "-", "N61", "N60", "N62", "NDel2", "N4", "-", "NSeltAll"};
// A new table and a file loaded into the page replace the grid, so they go with the other commands on it.
constexpr const char* kTableMenu[] = {"AddLine", "InsertLine", "DeleteLine", "-",          "N23", "N22", "N48",
                                      "-",       "AddCell",    "InsertCell", "DeleteCell", "-",   "N49", "N78",
                                      "N51",     "N82",        "-",          "NewTable",   "N77"};
constexpr const char* kFormatMenu[] = {
    "N29",        "N89",         "PopTextWrap", "PopAutoMerge", "-",   "CombineCells", "SplitCell", "VSplitCell", "-",
    "BLeftAlign", "BRightAlign", "-",           "N33",          "N34", "N65",          "N66"};
constexpr const char* kInsertMenu[] = {"N38", "N52", "N40", "N41", "N83", "-", "N43", "N8", "N71"};
constexpr const char* kHelpMenu[] = {"NHelp", "NTips"};

constexpr const char* kStandBar[] = {"NewTable",
                                     "FileOpen",
                                     "FileSave",
                                     "-",
                                     "NPreview",
                                     "NPrint",
                                     "-",
                                     "N61",
                                     "N60",
                                     "N62",
                                     "BClear",
                                     "-",
                                     "NUndo",
                                     "NRedo",
                                     "-",
                                     "NAddPage",
                                     "NAddDlg",
                                     "N37",
                                     "NDelPage",
                                     "-",
                                     "NPageSetup",
                                     "NReportStyle",
                                     "N29",
                                     "-",
                                     "CombineCells",
                                     "SplitCell",
                                     "VSplitCell",
                                     "PopAutoMerge",
                                     "BLeftAlign",
                                     "BRightAlign",
                                     "-",
                                     "ScaleSelector",
                                     "BtnShowModifyLog",
                                     "-",
                                     "FileExit"};
// Names that FormatTools() knows become widgets here. Fill asks for them only when it fills a tool
// bar, so in a menu table such a name would be taken for a command.
constexpr const char* kFormatBar[] = {"FontSelector",
                                      "SizeSelector",
                                      "BBold",
                                      "BItalic",
                                      "BUnderline",
                                      "-",
                                      "BLeft",
                                      "BCenter",
                                      "BRight",
                                      "BTop",
                                      "BVCenter",
                                      "BBottom",
                                      "PopTextWrap",
                                      "-",
                                      "TextColorSelector",
                                      "FillColorSelector",
                                      "-",
                                      "BRemoveBorders",
                                      "BAllBorders",
                                      "BFrameBorders",
                                      "BInsideBorders",
                                      "-",
                                      "BLeftBorder",
                                      "BVMidBorder",
                                      "BRightBorder",
                                      "BTopBorder",
                                      "BHMidBorder",
                                      "BBottomBorder",
                                      "-",
                                      "BLeft1Border",
                                      "BLeft2Border",
                                      "BLeft3Border"};
// AddToolBars appends the formula box after these, so it stands at the end of the bar.
constexpr const char* kCellTextBar[] = {"PanelPos", "-", "N38", "N40", "N41"};

// Holds the items for one cell and those for several together; PrepareGridPopup shows those that
// suit the selection.
constexpr const char* kGridPopup[] = {"N61",     "N60",        "NPase",   "N4",        "-",        "N29",
                                      "N89",     "NMerge",     "NSplit2", "PopuVSlit", "-",        "CellMenu",
                                      "RowMenu", "ColumnMenu", "-",       "N45",       "N53",      "N84",
                                      "N47",     "-",          "N28",     "NScript",   "NEditCell"};
// Shown only while exactly one cell is selected. Each of them is also in kGridPopup.
constexpr const char* kSingleCellItems[] = {"N45", "N53", "N84", "N47", "N28", "NScript", "NEditCell"};
// Select all and edit are not offered here: their keys still work, and select all is in the edit menu.
constexpr const char* kObjectPopup[] = {"N61",           "N60",         "NPase2",    "NDel2",   "-",
                                        "NBringToFront", "NSendToBack", "AlignMenu", "SizeMenu"};
constexpr const char* kTabPopup[] = {"NAddPage", "NAddDlg", "N37", "-", "NDelPage", "N69", "NSavePageAs"};

// A submenu that the tables above refer to by Name. Caption is its visible title, and without an
// Icon it gets an empty one.
struct TSubmenu {
    std::string_view Name;
    const char* Caption;
    std::optional<TIcon> Icon;
    std::vector<const char*> Items;
};

// The table is built at the first call and lasts as long as the program, so the pointer stays
// valid. Items may name further submenus, as SizeMenu does with HeightMenu; a submenu must not
// contain itself, even indirectly, or Fill would recurse without end.
const TSubmenu* FindSubmenu(std::string_view name) {
    static const TSubmenu kSubmenus[] = {
        {"PopTextWrap", "字符控制方式", TIcon::WrapText, {"NAutoBreak", "NStretch", "NCutText", "NNone"}},
        {"PopAutoMerge", "自动合并选项", TIcon::AutoMerge, {"NAutoMerge0", "NAutoMerge1", "NAutoMerge2"}},
        {"PopuVSlit", "拆分", TIcon::Split, {"N54", "N210", "N211", "N410", "N58", "N55", "-", "VSplitCell"}},
        {"CellMenu", "单元格", {}, {"AddCell", "InsertCell", "DeleteCell", "-", "N78", "BLeftAlign", "BRightAlign"}},
        {"RowMenu", "行", {}, {"AddLine", "InsertLine", "DeleteLine", "-", "N49", "N51", "N82"}},
        {"ColumnMenu", "列", {}, {"N30", "N26", "N31"}},
        {"AlignMenu", "统一对齐", {}, {"N94", "N95", "N96", "N97"}},
        {"SizeMenu", "统一大小", {}, {"HeightMenu", "WidthMenu"}},
        {"HeightMenu", "高度", TIcon::SameHeight, {"N101", "N102"}},
        {"WidthMenu", "宽度", TIcon::SameWidth, {"N103", "N104"}},
    };
    const TSubmenu* found = std::ranges::find(kSubmenus, name, &TSubmenu::Name);
    return found == std::end(kSubmenus) ? nullptr : found;
}

/// Passes on the context menu events that the work space leaves to its owner.
class TPopupTrigger : public QObject {
public:
    // The widget becomes the parent and deletes the trigger, which is why callers need not keep
    // the pointer.
    TPopupTrigger(QWidget& widget, std::function<void(QPoint)> popUp) : QObject(&widget), FPopUp(std::move(popUp)) {
        widget.installEventFilter(this);
    }

private:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ContextMenu) {
            return false;
        }
        // Calling event() directly goes past the event filters, so this filter is not entered
        // again. It has to come before FPopUp, whose handler for the work space looks at the
        // selection.
        watched->event(event);  // The widget selects what was clicked.
        // Accepting the event and returning true together keep Qt from delivering it again to the
        // widget or passing it on to the parents.
        event->accept();
        Fire(FPopUp, static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }

    std::function<void(QPoint)> FPopUp;
};

// The list is separated by commas and names captions without their shortcut: "文件(&F)" is compared
// as "文件". The match is exact, so a blank after a comma counts as part of the name. Empty parts
// are skipped, so an item without text, such as a separator, is never listed.
bool IsListed(const TText& list, const QString& caption) {
    return list.Wide().split(',', Qt::SkipEmptyParts).contains(caption.section('(', 0, 0));
}

bool IsHiddenByHost(const QAction& item) {
    return IsListed(DesignerSettings().HiddenMenuItems, item.text());
}

}  // namespace

TCommandBars::TCommandBars(TQvDesignForm& form)
    : FForm(form),
      FObjectsBar(new TObjectPalette),
      FPointerPanel(NewNamed<QLabel>("PointerPanel")),
      FPagePanel(NewNamed<QLabel>("PagePanel")) {
    // The tool bars come first, because AddMainMenu adds a toggle for each one in FToolBars.
    AddToolBars();
    AddMainMenu();
    AddPopups();
    QStatusBar* status = form.PanelDsgClient().statusBar();
    status->setSizeGripEnabled(false);
    // The stretch factors share the width 1 to 2 between the pointer and the page text.
    status->addWidget(FPointerPanel, 1);
    status->addWidget(FPagePanel, 2);
}

// Serves tool bars and menus alike; for a menu the cast gives null and the steps that only a tool
// bar needs are left out. A name is tried as separator, submenu, format tool and command in this
// order. Each item adds exactly one action, on which PrepareObjectPopup relies.
void TCommandBars::Fill(QWidget& bar, TItems items) {
    auto* toolBar = dynamic_cast<QToolBar*>(&bar);
    for (const char* item : items) {
        if (item == std::string_view("-")) {
            auto* separator = new QAction(&bar);
            separator->setSeparator(true);
            bar.addAction(separator);
        } else if (const TSubmenu* submenu = FindSubmenu(item)) {
            // Builds a new menu each time the name occurs. PopAutoMerge, for instance, exists once
            // for the format menu and once for the standard bar, with the same commands in both.
            QMenu* menu = NewMenu(item, submenu->Items);
            menu->setTitle(submenu->Caption);
            menu->setIcon(submenu->Icon ? Icon(*submenu->Icon) : QIcon());
            bar.addAction(menu->menuAction());
            if (toolBar) {
                // For an action the bar creates a QToolButton, so the cast holds once the action
                // has been added. Instant popup opens the menu at the click, since the button has
                // no action of its own besides it.
                static_cast<QToolButton*>(toolBar->widgetForAction(menu->menuAction()))
                    ->setPopupMode(QToolButton::InstantPopup);
            }
        } else if (QWidget* tool = toolBar ? FForm.FormatTools().Widget(item) : nullptr) {
            // The bar takes over the widget. A widget has one place, unlike a command, so a format
            // tool belongs in one table entry only.
            toolBar->addWidget(tool);
        } else {
            // The same action goes into each bar and menu that names the command, so its state,
            // text and visibility agree everywhere.
            bar.addAction(&FForm.Command(item));
        }
    }
}

// The client window is the parent, so that ApplyHostSettings finds the menu among its children,
// popups included.
QMenu* TCommandBars::NewMenu(const char* name, TItems items) {
    auto* menu = NewNamed<QMenu>(name, &FForm.PanelDsgClient());
    Fill(*menu, items);
    return menu;
}

QToolBar* TCommandBars::AddToolBar(const char* name, const QString& caption, TItems items) {
    QToolBar* bar = FToolBars.emplace_back(NewNamed<QToolBar>(name, caption));
    Fill(*bar, items);
    // The break before each bar makes it start a row of its own.
    FForm.PanelDsgClient().addToolBarBreak();
    FForm.PanelDsgClient().addToolBar(bar);
    return bar;
}

void TCommandBars::AddToolBars() {
    QMainWindow& client = FForm.PanelDsgClient();
    client.setIconSize({kIconSize, kIconSize});
    AddToolBar("StandBar", "标准工具条", kStandBar);
    // Bars and menus noted in FReportPageBars are disabled by ShowPage on a dialog page. The
    // standard bar is not among them, so its file and page commands stay within reach there.
    FReportPageBars.push_back(AddToolBar("FormatBar", "格式工具条", kFormatBar));
    QToolBar* textBar = AddToolBar("CellTextBar", "编辑工具条", kCellTextBar);
    textBar->addWidget(&FForm.FormulaBox());
    FReportPageBars.push_back(textBar);
    // The palette also goes into FToolBars and thus gets its toggle in the tools menu. It is not
    // disabled for dialogs; ShowPage filters it to suit the page instead.
    client.addToolBar(Qt::LeftToolBarArea, FToolBars.emplace_back(FObjectsBar));
}

void TCommandBars::AddMainMenu() {
    QMenuBar* bar = FForm.PanelDsgClient().menuBar();
    bar->setObjectName("TBMenu");
    // Keeps the menu bar inside the window on platforms that would otherwise move it to the top of
    // the screen.
    bar->setNativeMenuBar(false);
    const auto add = [&](const char* name, const QString& caption, TItems items) {
        QMenu* menu = NewMenu(name, items);
        menu->setTitle(caption);
        bar->addMenu(menu);
        return menu;
    };
    add("FileMenu", "文件(&F)", kFileMenu);
    add("EditMenu", "编辑(&E)", kEditMenu);
    FReportPageBars.push_back(add("TableMenu", "表格(&T)", kTableMenu));
    FReportPageBars.push_back(add("FormatMenu", "格式(&M)", kFormatMenu));
    FReportPageBars.push_back(add("InsertMenu", "插入(&I)", kInsertMenu));

    // Starts empty, since its entries come from the finished bars and not from a table.
    QMenu* tools = add("ToolsMenu", "工具(&O)", {});
    QMenu* shown = tools->addMenu("工具条");
    for (const QToolBar* toolBar : FToolBars) {
        // This is the bar's own action: it carries the bar's title, and its check mark follows the
        // bar's visibility even when the bar is closed by other means.
        shown->addAction(toolBar->toggleViewAction());
    }
    shown->addActions({&FForm.Command("NInspector"), &FForm.Command("NFieldBrowser")});
    tools->addAction(&FForm.Command("NOptions"));
    add("HelpMenu", "帮助(&H)", kHelpMenu);
}

void TCommandBars::AddPopups() {
    FGridPopup = NewMenu("RightPopu", kGridPopup);
    FObjectPopup = NewMenu("Popup1", kObjectPopup);
    new TPopupTrigger(FForm.WorkSpace(), [this](QPoint position) { PopUpOnWorkSpace(position); });
    // While a preview page is edited the tabs have no popup, so pages cannot be added or deleted
    // from there.
    if (!FForm.EditingPreviewPage()) {
        new TPopupTrigger(FForm.Area().TabPages(),
                          [menu = NewMenu("TabPopup", kTabPopup)](QPoint position) { menu->popup(position); });
    }
}

void TCommandBars::PopUpOnWorkSpace(QPoint position) {
    const TQvWorkSpace& grid = FForm.WorkSpace();
    // The position is on the screen and is converted to the widget and then to the page. The work
    // space has already handled the event, so the selection tested here is the one after the
    // click.
    const bool onCell = grid.IsSelected(grid.CellAtPoint(grid.ToPage(grid.mapFromGlobal(position))));
    // The popup is prepared before it opens, so that it is laid out with the right items.
    onCell ? PrepareGridPopup() : PrepareObjectPopup();
    (onCell ? FGridPopup : FObjectPopup)->popup(position);
}

// Visibility is set anew at each opening, in both directions. The host's list is therefore asked
// again; without that, an item hidden by ApplyHostSettings would come back here.
void TCommandBars::PrepareGridPopup() {
    const bool single = FForm.WorkSpace().SelectedCells().size() == 1;
    for (const char* name : kSingleCellItems) {
        FForm.Command(name).setVisible(single && !IsHiddenByHost(FForm.Command(name)));
    }
    // Merging needs several cells, so this is the counterpart of the items above.
    FForm.Command("NMerge").setVisible(!single && !IsHiddenByHost(FForm.Command("NMerge")));
    FForm.Command("NSplit2").setText(single ? "一分为二" : "全部一分为二");
}

void TCommandBars::PrepareObjectPopup() {
    // Deletes what AddPopupItems appended at the last opening. The first 9 actions match the 9
    // entries of kObjectPopup and stay; whatever comes after them must therefore belong to the
    // menu alone, and nothing else may be inserted among the first ones.
    qDeleteAll(FObjectPopup->actions().mid(std::size(kObjectPopup)));
    const std::vector<TQvView*> objects = FForm.GetSelection();
    const auto isCompatible = [&](const TQvView* object) {
        // Objects go together when they are of the same class as the last one selected, or when
        // both are cells, even of different classes.
        return &object->Class() == &objects.back()->Class() ||
               (dynamic_cast<const TQvReportCell*>(object) && dynamic_cast<const TQvReportCell*>(objects.back()));
    };
    // The test for an empty selection has to come first: all_of is true for no objects, and back()
    // would then have nothing to return.
    if (!objects.empty() && std::ranges::all_of(objects, isCompatible)) {
        // The last object adds the items for the whole selection; a mixed selection gets the fixed
        // items alone.
        objects.back()->AddPopupItems(*FObjectPopup);
    }
}

void TCommandBars::SetMainMenuVisible(bool visible) {
    FForm.PanelDsgClient().menuBar()->setVisible(visible);
}

// Has to run whenever another page is shown, as the enabled bars, the palette and the page text
// all depend on it.
void TCommandBars::ShowPage(const TQvReport& page) {
    for (QWidget* bar : FReportPageBars) {
        bar->setEnabled(!page.IsDialog());
    }
    FObjectsBar->FilterFor(page);
    FPagePanel->setText(page.ParentReport ? "当前页从属于:" + page.ParentReport->PageName.Wide() : "当前为主页面");
}

void TCommandBars::ShowPointer(TPoint position) {
    // The conversion gives tenths of a millimetre, shown here as whole millimetres: 254 becomes
    // 25.
    FPointerPanel->setText(QString("光标位置(mm):  X: %1, Y: %2")
                               .arg(RoundEven(PixelsToTenthMMX(position.X) / 10))
                               .arg(RoundEven(PixelsToTenthMMY(position.Y) / 10)));
}

void ApplyHostSettings(TQvDesignForm& form) {
    // The host may have named its icon after the window was made.
    if (const QString& iconFile = DesignerSettings().IconFile; FileExists(iconFile)) {
        form.setWindowIcon(QIcon(iconFile));
    }
    const TText& hiddenMenus = DesignerSettings().HiddenMenus;
    for (QAction* menu : form.PanelDsgClient().menuBar()->actions()) {
        // Set in both directions, so a top menu that is no longer listed appears again at the next
        // call.
        menu->setVisible(!IsListed(hiddenMenus, menu->text()));
    }
    // The list of hidden menus may also name two tool windows, the field browser here and the
    // inspector below. They are only hidden; a missing entry does not open them.
    if (IsListed(hiddenMenus, "数据集")) {
        form.ShowFieldBrowser(false);
    }
    if (IsListed(hiddenMenus, "属性列表")) {
        form.ToolWindows().ShowInspector(false);
    }
    // Reaches nested menus and popups too, as the search covers all descendants. A submenu appears
    // as an item of its parent, so its title can be listed as well.
    for (const QMenu* menu : form.PanelDsgClient().findChildren<QMenu*>()) {
        for (QAction* item : menu->actions()) {
            // Only takes visibility away, so an item that is hidden for another reason stays
            // hidden. As commands are shared, a hidden one also disappears from the tool bars.
            item->setVisible(item->isVisible() && !IsHiddenByHost(*item));
        }
    }
}

}  // namespace qv
