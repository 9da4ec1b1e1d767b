/*
 * Collects a table's row and column counts, caption, border, dimensions, spacing and colours, and
 * turns them into finished HTML attribute strings. The constructor lays out two presentations on
 * one form, a four-step wizard and a single page, and Form_Load reads a setting to decide which is
 * shown. Change and click handlers move between the steps and enable the controls that depend on a
 * caption or a border. Finish reads the active presentation through fields(), stores the results
 * in app.tables, unloads the form and then shows the Table Maker, so the shared state is complete
 * before that form opens.
 */
#include "ardentine/builders/tableproperties.h"

#include "ardentine/app.h"
#include "ardentine/builders/tablestate.h"
#include "ardentine/tagdialogs/tagkit.h"
#include "base/error.h"
#include "base/strings.h"

namespace ardentine {

using base::tryStep;
using namespace tagkit;

namespace {
constexpr int TablePropertiesHelp = 0;

// Appends ten entries, "10%" to "100%". The percent sign is part of the text, so Finish carries it
// unchanged into WIDTH or HEIGHT.
void fillPercentages(forms::ComboBox& box) {
    for (int p = 10; p <= 100; p += 10) box.AddItem(std::to_string(p) + "%");
}

// A colour row of the "Table Colors" frame.
void colourRow(forms::Label& caption, const char* text, forms::TextBox& box, forms::Label& swatch, int top) {
    // All eight colour rows share these column values, which keeps them aligned; the callers vary
    // the top alone, in steps of 360 (480, 840, 1200, 1560).
    SwatchRow(caption, text, box, swatch, top, {120, 1800, 1980, 960, 3060, 600});
}
} // namespace

namespace ui {

// The factory captures app by reference, so the App has to outlive the returned FormRef.
forms::FormRef<TableSizeForm> TableSizeFormRef(App& app) {
    return forms::FormRef<TableSizeForm>([&app] { return std::make_unique<TableSizeForm>(app); });
}

// The controls of the presentation being shown, so Finish reads either the same way.
struct TableSizeForm::Fields {
    // The references read the live controls, while the three strings are copies taken when
    // fields() runs. The border size is a ComboBox in the wizard and a TextBox on the one page,
    // hence the common Control type and the separate text.
    forms::TextBox &rows, &cols, &caption;
    forms::OptionButton& above;
    forms::CheckBox& border;
    forms::Control& borderSize;
    std::string borderSizeText, widthText, heightText;
    forms::TextBox &spacing, &padding, &bg, &borderColour, &light, &dark;
};

// Both lists are positional and must follow the member order of Fields. Many neighbours have the
// same type, so swapping two boxes, such as spacing and padding, would still compile and write the
// wrong attribute.
TableSizeForm::Fields TableSizeForm::fields() {
    if (wizard)
        return {Text9, Text10, Text1, Option1, Check1, Combo1, Combo1.text(), Combo3.text(), Combo4.text(),
                Text2, Text3, Text4, Text5, Text7, Text8};
    // Here rows come from Text12 and columns from Text11, and the width list is Combo5 while the
    // height list is Combo2, so the control numbers are no guide to the order.
    return {Text12, Text11, Text16, Option3, Check2, Text13, Text13.text(), Combo5.text(), Combo2.text(),
            Text14, Text15, Text17, Text18, Text19, Text20};
}

TableSizeForm::TableSizeForm(App& a) : forms::Form(*a.runtime, "TableSizeForm"), app(a) {
    DialogLook(*this, "Table Properties", 6840, 4650);

    Label24.setFont({"MS Sans Serif", 13.5, true});
    Label24.move(120, 60, 2400, 375);
    Label25.move(2640, 150, 4000, 255);

    // Each step panel: 120, 480, 6480 by 3600; Previous and Next at its bottom right.
    forms::Panel* steps[] = {&Picture1, &Picture2, &Picture3, &Picture4};
    // The three arrays run in parallel: index i belongs to step i + 1. The button numbers do not
    // follow the steps, since step 4 uses Command2 and Command1.
    forms::CommandButton* previous[] = {&Command3, &Command5, &Command7, &Command2};
    forms::CommandButton* next[] = {&Command4, &Command6, &Command8, &Command1};
    for (int i = 0; i < 4; ++i) {
        steps[i]->move(120, 480, 6480, 3660);
        PutInto(*steps[i], {previous[i], next[i]});
        previous[i]->setCaption("<< &Previous");
        // The buttons fit inside the 6480 by 3660 panel: Previous ends at 3600 + 1335 = 4935, Next
        // runs from 5040 to 6375, and both end at 3180 + 375 = 3555.
        previous[i]->move(3600, 3180, 1335, 375);
        next[i]->setCaption("&Next >>");
        next[i]->move(5040, 3180, 1335, 375);
        // Step 1 has nothing before it, so Command3 stays disabled and gets no click handler
        // below.
        if (i == 0) previous[i]->setEnabled(false);
    }

    PutInto(Picture1, {&Label1, &Frame1, &Label2, &Text9, &Label3, &Text10});
    Label1.setCaption("Enter the number of Rows and Columns in your Table.  You can change the number of rows and "
                      "columns while you are inputting the cell contents later on.");
    Label1.setWordWrap(true);
    Label1.move(120, 120, 6240, 660);
    Frame1.setCaption("Example");
    Frame1.move(120, 900, 3000, 2100);
    // Positions are measured inside the container: at left 120 and 2760 wide, the picture leaves
    // 120 free on the right of the 3000 wide frame.
    PutInto(Frame1, {&Picture6});
    Picture6.move(120, 270, 2760, 1700);
    Picture6.setBorderStyle(0);
    Picture6.setPicture(app.picture("tableexample.png"));
    PlaceLabel(Label2, "# of Rows:", 3360, 1245, 1320);
    Text9.move(4740, 1200, 840, 315);
    PlaceLabel(Label3, "# of Columns:", 3360, 1725, 1320);
    Text10.move(4740, 1680, 840, 315);

    PutInto(Picture2, {&Frame2, &Label5, &Check1, &Label6, &Combo1});
    Frame2.setCaption("Table Caption");
    Frame2.move(120, 60, 6240, 1620);
    // The two option buttons share Frame2 with the caption box, and the one page pairs Option3 and
    // Option4 in Frame5 in the same way. Finish looks at the "above" button alone, so anything
    // else counts as below.
    PutInto(Frame2, {&Label4, &Text1, &Option1, &Option2});
    Label4.setCaption("If you wish to have a caption to describe the table's contents, type it below:");
    Label4.setWordWrap(true);
    Label4.move(120, 270, 6000, 255);
    Text1.move(120, 570, 6000, 315);
    Option1.setCaption("Put the caption above the table");
    Option1.move(120, 960, 3000, 255);
    Option2.setCaption("Put the caption below the table");
    Option2.move(120, 1260, 3000, 255);
    Label5.setCaption("If you wish to have borders around your table and table cells, specify below:");
    Label5.setWordWrap(true);
    Label5.move(120, 1800, 6240, 255);
    Check1.setCaption("Border");
    Check1.move(120, 2160, 1200, 255);
    PlaceLabel(Label6, "Border Size:", 1500, 2160, 1080);
    Combo1.move(2640, 2115, 960, 315);
    for (int s = 1; s <= 10; ++s) Combo1.AddItem(std::to_string(s));

    PutInto(Picture3, {&Frame3, &Label9, &Text2, &Label10, &Text3});
    Frame3.setCaption("Enter the dimensions of the table");
    Frame3.move(120, 60, 6240, 1380);
    PutInto(Frame3, {&Label7, &Combo3, &Label8, &Combo4});
    Label7.setCaption("Table Width (specified in pixels or percentage of browser width):");
    Label7.move(120, 300, 4800, 255);
    Combo3.move(4980, 255, 1140, 315);
    Label8.setCaption("Table Height (specified in pixels or percentage of browser height):");
    Label8.move(120, 840, 4800, 255);
    Combo4.move(4980, 795, 1140, 315);
    Label9.setCaption("Cell Spacing is the amount of space between each cell.  Cell Spacing (specified in pixels):");
    Label9.setWordWrap(true);
    Label9.move(120, 1560, 3000, 660);
    Text2.move(3180, 1740, 840, 315);
    Label10.setCaption("Cell Padding is the amount of space between the cell borders and the cell contents.  "
                       "Cell Padding (specified in pixels):");
    Label10.setWordWrap(true);
    Label10.move(120, 2280, 3000, 855);
    Text3.move(3180, 2580, 840, 315);

    PutInto(Picture4, {&Label11, &Frame4, &Label21});
    Label11.setCaption("Specify the table colors below.  BorderColorLight and BorderColorDark are very specific "
                       "settings that you will most likely not need to specify.");
    Label11.setWordWrap(true);
    Label11.move(120, 60, 6240, 435);
    Frame4.setCaption("Table Colors");
    Frame4.move(120, 540, 3900, 1980);
    PutInto(Frame4, {&Label12, &Label13, &Text4, &Label15, &Label14, &Text5, &Label16, &Label19, &Text7, &Label17,
                     &Label20, &Text8, &Label18});
    PlaceLabel(Label12, "Pick", 3120, 240, 600);
    // Label numbers jump between caption and swatch: Text4 goes with swatch Label15, Text5 with
    // 16, Text7 with 17 and Text8 with 18. The click handlers further down must keep the same
    // pairs.
    colourRow(Label13, "Background Color:", Text4, Label15, 480);
    colourRow(Label14, "*Border Color:", Text5, Label16, 840);
    colourRow(Label19, "*BorderColorLight:", Text7, Label17, 1200);
    colourRow(Label20, "*BorderColorDark:", Text8, Label18, 1560);
    Label21.setCaption("* Only supported by Internet Explorer");
    Label21.move(120, 2640, 3900, 255);

    // The one page.
    PutInto(Picture5, {&Label26, &Label27, &Text12, &Label28, &Text11, &Frame5, &Check2, &Label29, &Text13, &Label30,
                       &Text14, &Label31, &Text15, &Label32, &Combo5, &Label33, &Combo2, &Frame6, &Command9,
                       &Command10});
    // This panel is larger than the 6840 by 4650 dialog set at the top; Form_Load enlarges the
    // form when it shows the page.
    Picture5.move(120, 120, 8160, 4500);
    Picture5.setVisible(false);
    Label26.setCaption("Enter the number of Rows and Columns in your Table:");
    Label26.move(120, 120, 4800, 255);
    PlaceLabel(Label27, "# of Rows:", 120, 465, 960);
    Text12.move(1140, 420, 720, 315);
    PlaceLabel(Label28, "# of Columns:", 2040, 465, 1200);
    Text11.move(3300, 420, 720, 315);
    Frame5.setCaption("Table Caption");
    Frame5.move(120, 840, 3900, 1200);
    PutInto(Frame5, {&Text16, &Option3, &Option4});
    Text16.move(120, 300, 3660, 315);
    Option3.setCaption("Align Top");
    Option3.move(120, 720, 1500, 255);
    Option4.setCaption("Align Bottom");
    Option4.move(1800, 720, 1500, 255);
    Check2.setCaption("Border");
    Check2.move(120, 2160, 1080, 255);
    PlaceLabel(Label29, "Border Size:", 1260, 2175, 1080);
    Text13.move(2400, 2130, 720, 315);
    PlaceLabel(Label30, "Cell Spacing:", 120, 2625, 1200);
    Text14.move(1380, 2580, 720, 315);
    PlaceLabel(Label31, "Cell Padding:", 2220, 2625, 1200);
    Text15.move(3360, 2580, 660, 315);
    PlaceLabel(Label32, "Table Width:", 120, 3075, 1200);
    Combo5.move(1380, 3030, 1020, 315);
    PlaceLabel(Label33, "Table Height:", 120, 3525, 1200);
    Combo2.move(1380, 3480, 1020, 315);
    Frame6.setCaption("Table Colors");
    Frame6.move(4200, 840, 3840, 1980);
    PutInto(Frame6, {&Label34, &Label39, &Text17, &Label35, &Label40, &Text18, &Label36, &Label41, &Text19, &Label37,
                     &Label42, &Text20, &Label38});
    PlaceLabel(Label34, "Pick", 3120, 240, 600);
    colourRow(Label39, "Background Color:", Text17, Label35, 480);
    colourRow(Label40, "Border Color:", Text18, Label36, 840);
    colourRow(Label41, "BorderColorLight:", Text19, Label37, 1200);
    colourRow(Label42, "BorderColorDark:", Text20, Label38, 1560);
    ButtonRow(Command9, Command10, nullptr, 5220, 3960, "Co&ntinue...", "&Cancel");

    // One order covers both presentations, the wizard's controls first and then the one page's.
    // Command3 is left out because it is never enabled.
    TabOrder({&Text9, &Text10, &Command4, &Text1, &Option1, &Option2, &Check1, &Combo1, &Command5, &Command6, &Combo3,
              &Combo4, &Text2, &Text3, &Command7, &Command8, &Text4, &Text5, &Text7, &Text8, &Command2, &Command1,
              &Text12, &Text11, &Text16, &Option3, &Option4, &Check2, &Text13, &Text14, &Text15, &Combo5, &Combo2,
              &Text17, &Text18, &Text19, &Text20, &Command9, &Command10});

    onLoad = [this] { Form_Load(); };
    // Moving between steps checks nothing. A row count typed in step 1 is first tested when
    // Command1 runs Finish from step 4.
    Command4.onClick = [this] { showStep(2); };
    Command5.onClick = [this] { showStep(1); };
    Command6.onClick = [this] { showStep(3); };
    Command7.onClick = [this] { showStep(2); };
    Command8.onClick = [this] { showStep(4); };
    Command2.onClick = [this] { showStep(3); };
    Command1.onClick = [this] { Finish(); };
    Command9.onClick = [this] { Finish(); };
    // Cancel bypasses Finish, so no counts, caption or sizes are stored. The border and colour
    // attributes that Form_Load cleared stay empty.
    Command10.onClick = [this] { tryStep([&] { Unload(); }); };
    Text1.onChange = [this] { captionChange(true); };
    Text16.onChange = [this] { captionChange(false); };
    Text16.onClick = [this] { captionChange(false); };
    Check1.onClick = [this] { borderClick(true); };
    Check2.onClick = [this] { borderClick(false); };
    // Each swatch must be passed with the text box of its own row, because Finish reads the colour
    // from the box and not from the swatch.
    Label15.onClick = [this] { swatchClick(Text4, Label15); };
    Label16.onClick = [this] { swatchClick(Text5, Label16); };
    Label17.onClick = [this] { swatchClick(Text7, Label17); };
    Label18.onClick = [this] { swatchClick(Text8, Label18); };
    Label35.onClick = [this] { swatchClick(Text17, Label35); };
    Label36.onClick = [this] { swatchClick(Text18, Label36); };
    Label37.onClick = [this] { swatchClick(Text19, Label37); };
    Label38.onClick = [this] { swatchClick(Text20, Label38); };
}

// Chooses the presentation, fills that presentation's percentage lists, and puts the dependent
// controls and the shared attributes into their starting state.
void TableSizeForm::Form_Load() {
    StartTagDialog(app, *this, nullptr, TablePropertiesHelp, true);
    const std::string setting = app.GetSetting("Miscellaneous", "BeginnerTableWizard", "on");
    // A missing or empty setting gives the wizard. The comparison is exact, so any other text,
    // "On" included, gives the one page.
    wizard = setting == "on" || setting.empty();
    if (wizard) {
        showStep(1);
        fillPercentages(Combo3);
        fillPercentages(Combo4);
    } else {
        // Label24 and Label25 sit on the form itself and not in a step panel, so they have to be
        // hidden separately.
        for (forms::Control* c : {static_cast<forms::Control*>(&Picture1), static_cast<forms::Control*>(&Picture2),
                                  static_cast<forms::Control*>(&Picture3), static_cast<forms::Control*>(&Picture4),
                                  static_cast<forms::Control*>(&Label24), static_cast<forms::Control*>(&Label25)})
            c->setVisible(false);
        Picture5.setVisible(true);
        Picture5.move(120, 120, Picture5.width(), Picture5.height());
        // The form grows to fit the page: 8160 + 240 = 8400 wide, which leaves 120 on either side
        // of the panel, and 4500 + 500 = 5000 high.
        move(left(), top(), Picture5.width() + 240, Picture5.height() + 500);
        fillPercentages(Combo5);
        fillPercentages(Combo2);
    }
    // The caption position means nothing without a caption, so the choices stay disabled until
    // captionChange finds text.
    for (forms::OptionButton* o : {&Option1, &Option2, &Option3, &Option4}) o->setEnabled(false);
    // No click has happened yet, so the handler is called directly to bring the border controls in
    // line with their check boxes. Both presentations are set, whichever is shown.
    borderClick(true);
    borderClick(false);
    // Finish assigns the border colours only when the border box is ticked. Without this clearing,
    // a borderless table would keep the border colours of the table made before it.
    builders::TableAttributes& t = app.tables.table;
    t.TableBgColorAttribute.clear();
    t.TableBorderColorAttribute.clear();
    t.TableBorderColorLightAttribute.clear();
    t.TableBorderColorDarkAttribute.clear();
    t.TableBorderAttribute.clear();
}

// Shows step n and hides the other three. n must be 1 to 4, because it also indexes the focus
// array as n - 1.
void TableSizeForm::showStep(int n) {
    step = n;
    forms::Panel* steps[] = {&Picture1, &Picture2, &Picture3, &Picture4};
    for (int i = 0; i < 4; ++i) steps[i]->setVisible(i + 1 == n);
    Label24.setCaption("Step " + std::to_string(n));
    Label25.setCaption(n == 1 ? "" : "The following properties are optional.");
    // The first input of each step, in step order; for example, step 3 starts at the width list
    // Combo3.
    forms::Control* focus[] = {&Text9, &Text1, &Combo3, &Text4};
    // Form_Load calls this too, when the form may not be on screen yet, so the focus is moved only
    // on a loaded and visible form. A failing SetFocus does not undo the step change.
    if (loaded() && visible()) tryStep([&] { focus[n - 1]->SetFocus(); });
}

// Runs on every edit of the caption, so deleting the last character disables the position choices
// again. The flag names the set of controls to update, independently of the wizard member.
void TableSizeForm::captionChange(bool wizardForm) {
    const bool on = !(wizardForm ? Text1 : Text16).text().empty();
    (wizardForm ? Option1 : Option3).setEnabled(on);
    (wizardForm ? Option2 : Option4).setEnabled(on);
}

void TableSizeForm::borderClick(bool wizardForm) {
    // Finish tests the box for the same value 1, so the enabled controls match the attributes it
    // will write.
    const bool on = (wizardForm ? Check1 : Check2).value() == 1;
    if (wizardForm) {
        // The background colour row is absent from this list because a background applies with or
        // without a border.
        for (forms::Control* c : std::initializer_list<forms::Control*>{&Combo1, &Label6, &Label14, &Text5, &Label16,
                                                                       &Label19, &Text7, &Label17, &Label20, &Text8,
                                                                       &Label18})
            c->setEnabled(on);
        // Ticking the border leads straight on to its size. The step is guarded so that a refused
        // focus leaves the enabling above in place.
        if (on) tryStep([&] { Combo1.SetFocus(); });
    } else {
        for (forms::Control* c : std::initializer_list<forms::Control*>{&Text13, &Label29, &Label40, &Text18, &Label36,
                                                                       &Label41, &Text19, &Label37, &Label42, &Text20,
                                                                       &Label38})
            c->setEnabled(on);
        if (on) tryStep([&] { Text13.SetFocus(); });
    }
}

void TableSizeForm::swatchClick(forms::TextBox& box, forms::Label& swatch) { PickIntoSwatch(app, box, swatch); }

// Validates the counts first, then builds the attribute strings. Each string starts with a space,
// so it can follow a tag name or another attribute directly, and an empty string means the
// attribute is left out.
void TableSizeForm::Finish() {
    builders::TableBuilder& b = app.tables;
    builders::TableAttributes& t = b.table;
    Fields f = fields();
    const std::optional<std::int16_t> rows = builders::TableCountFromBox(f.rows.text());
    // An empty result means the count was refused. Returning before Unload keeps the form open
    // with everything typed so far, ready for correction.
    if (!rows) {
        app.MsgBox("The maximum number of table rows is 50.", forms::mb::OKOnly);
        return;
    }
    t.TableRowCount = *rows;
    const std::optional<std::int16_t> cols = builders::TableCountFromBox(f.cols.text());
    if (!cols) {
        app.MsgBox("The maximum number of table columns is 50.", forms::mb::OKOnly);
        return;
    }
    t.TableColCount = *cols;

    // These four are assigned below only under a condition, so they are emptied first; otherwise a
    // value from an earlier table would survive a box left blank.
    t.TableBorderAttribute.clear();
    t.TableCaptionBlock.clear();
    t.TableCellSpacingAttribute.clear();
    t.TableCellPaddingAttribute.clear();
    // Height and width are quoted since they may hold a percentage: "50%" becomes HEIGHT="50%"
    // with a leading space.
    t.TableHeightAttribute = f.heightText.empty() ? "" : " HEIGHT=\"" + f.heightText + "\"";
    t.TableWidthAttribute = f.widthText.empty() ? "" : " WIDTH=\"" + f.widthText + "\"";
    // Set even when there is no caption; it takes effect through the caption block built below.
    b.TableCaptionAlign = f.above.value() ? " ALIGN=Top" : " ALIGN=Bottom";
    const std::string caption = f.caption.text();
    if (!caption.empty()) {
        // Lower case applies in the wizard alone, and to the tag and its ALIGN but not the caption
        // text. With "Prices" above the table, the block is <caption align=top>Prices</caption>,
        // or <CAPTION ALIGN=Top>Prices</CAPTION> otherwise, after a line break.
        if (wizard && LowerCaseMode(app))
            t.TableCaptionBlock = "\r\n<caption" + base::LCase(b.TableCaptionAlign) + ">" + caption + "</caption>";
        else
            t.TableCaptionBlock = "\r\n<CAPTION" + b.TableCaptionAlign + ">" + caption + "</CAPTION>";
    }
    if (!f.spacing.text().empty()) t.TableCellSpacingAttribute = " CELLSPACING=" + f.spacing.text();
    if (!f.padding.text().empty()) t.TableCellPaddingAttribute = " CELLPADDING=" + f.padding.text();
    // The wizard writes its colours quoted with "#", the one page bare.
    auto colour = [&](const char* name, const std::string& value) {
        // For the value FF0000 and BGCOLOR, the wizard gives BGCOLOR="#FF0000" and the one page
        // BGCOLOR=FF0000. An empty box gives an empty string, so no attribute appears.
        return value.empty() ? std::string() : wizard ? name + ("\"#" + value + "\"") : name + value;
    };
    t.TableBgColorAttribute = colour(" BGCOLOR=", f.bg.text());
    // Colours typed before the border was unticked are still in their disabled boxes; this test
    // keeps them out of the table.
    if (f.border.value() == 1) {
        // A ticked border without a size gives a bare BORDER, and a size of 3 gives BORDER=3.
        t.TableBorderAttribute = f.borderSizeText.empty() ? " BORDER" : " BORDER=" + f.borderSizeText;
        t.TableBorderColorAttribute = colour(" BORDERCOLOR=", f.borderColour.text());
        t.TableBorderColorLightAttribute = colour(" BORDERCOLORLIGHT=", f.light.text());
        t.TableBorderColorDarkAttribute = colour(" BORDERCOLORDARK=", f.dark.text());
    }
    // Unloading and showing are guarded separately, so a failure while closing this form does not
    // keep the Table Maker from opening.
    tryStep([&] { Unload(); });
    tryStep([&] { app.HTMLTable().Show(true); });
}

} // namespace ui
} // namespace ardentine
