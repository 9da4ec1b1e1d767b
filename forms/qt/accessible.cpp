// What a screen reader says of a control: the text a sighted user reads beside or on it. The
// object name stays the control name, so automation still finds the control by it.
#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QRadioButton>
#include <QWidget>
#include "forms/qt/peers.h"
#include "forms/qt/util.h"

namespace forms::qt {

// An option button. Its group is the model's (one choice per container), so Qt's own exclusivity
// is off, and with it Qt would call the button a check box: this class lets the accessibility
// factory below give it the radio-button role.
class OptionWidget : public QRadioButton {
    Q_OBJECT
public:
    explicit OptionWidget(QWidget* parent) : QRadioButton(parent) { setAutoExclusive(false); }
};

namespace {

class OptionAccessible : public QAccessibleWidget {
public:
    explicit OptionAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::RadioButton) {}
    QRadioButton* button() const { return static_cast<QRadioButton*>(widget()); }
    QString text(QAccessible::Text t) const override {
        QString s = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && s.isEmpty()) s = stripMnemonic(button()->text());
        return s;
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = button()->isChecked();
        return s;
    }
    QStringList actionNames() const override {
        return QStringList{pressAction(), toggleAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        // Choosing an option that is chosen already changes nothing, as a click on it does not.
        if (action == pressAction() || action == toggleAction()) {
            if (button()->isEnabled() && !button()->isChecked()) button()->click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface* optionFactory(const QString& className, QObject* o) {
    if (className == QLatin1String("forms::qt::OptionWidget") && o && o->isWidgetType())
        return new OptionAccessible(static_cast<QWidget*>(o));
    return nullptr;
}

} // namespace

QRadioButton* newOptionWidget(QWidget* parent) {
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(optionFactory);
        installed = true;
    }
    return new OptionWidget(parent);
}

namespace {

QString shown(const std::string& caption) { return stripMnemonic(qs(caption)).simplified(); }

// Too little to be read as a name: "B", "H1", or tag text such as "<P>".
bool saysNothing(const QString& s) {
    if (s.size() <= 2) return true;
    // "...": a browse button, which its tip names.
    if (s.count(QLatin1Char('.')) == s.size()) return true;
    return s.startsWith(QLatin1Char('<')) && s.endsWith(QLatin1Char('>'));
}

// Controls a person fills in or chooses from, named by the label in front of them.
bool labelledKind(const Control& c) {
    return dynamic_cast<const TextBox*>(&c) || dynamic_cast<const RichTextBox*>(&c) ||
           dynamic_cast<const ListControl*>(&c) || dynamic_cast<const ListView*>(&c) ||
           dynamic_cast<const Grid*>(&c);
}

// Kinds that have no widget of their own and so stand between nothing.
bool windowless(const Control& c) {
    return dynamic_cast<const Timer*>(&c) || dynamic_cast<const ImageList*>(&c) ||
           std::string(c.kind()) == "CommonDialog";
}

} // namespace

const std::string* captionOf(const Control& c) {
    if (auto* x = dynamic_cast<const Label*>(&c)) return &x->caption();
    if (auto* x = dynamic_cast<const CommandButton*>(&c)) return &x->caption();
    if (auto* x = dynamic_cast<const CheckBox*>(&c)) return &x->caption();
    if (auto* x = dynamic_cast<const OptionButton*>(&c)) return &x->caption();
    if (auto* x = dynamic_cast<const Frame*>(&c)) return &x->caption();
    if (auto* x = dynamic_cast<const Panel*>(&c)) return &x->caption();
    return nullptr;
}

const Label* labelOf(const Control& c) {
    if (!labelledKind(c)) return nullptr;
    const auto& all = c.form().controls();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i] != &c) continue;
        for (std::size_t k = i; k-- > 0;) {
            if (windowless(*all[k])) continue;
            // A box that is the first part of a control made of parts (a spin box) is named by
            // the label in front of the whole control.
            if (all[k] == c.container() && dynamic_cast<const PictureBox*>(all[k])) continue;
            auto* l = dynamic_cast<const Label*>(all[k]);
            return l && !shown(l->caption()).isEmpty() ? l : nullptr;
        }
        return nullptr;
    }
    return nullptr;
}

QString accessibleNameOf(const Control& c) {
    const std::string* caption = captionOf(c);
    const QString text = caption ? shown(*caption) : QString();
    const QString tip = qs(c.toolTipText()).simplified();
    if (dynamic_cast<const Label*>(&c) || dynamic_cast<const Frame*>(&c) || dynamic_cast<const Panel*>(&c))
        return text.isEmpty() ? qs(c.fullName()) : text;
    if (caption) {
        if (!text.isEmpty() && !saysNothing(text)) return text;
        if (!tip.isEmpty()) return tip;
        if (!text.isEmpty()) return text;
        return qs(c.fullName());
    }
    if (const Label* l = labelOf(c)) return shown(l->caption());
    // A picture that says what it shows through its tool tip.
    if ((dynamic_cast<const PictureBox*>(&c) || dynamic_cast<const Image*>(&c)) && !tip.isEmpty()) return tip;
    return qs(c.fullName());
}

void describeForAccessibility(const Control& c, QWidget* w) {
    if (!w) return;
    const QString name = accessibleNameOf(c);
    if (w->accessibleName() != name) w->setAccessibleName(name);
    const QString tip = qs(c.toolTipText());
    if (w->accessibleDescription() != tip) w->setAccessibleDescription(tip);
    // The labelled-by relation: Qt reports a sibling label whose buddy is the control.
    if (const Label* l = labelOf(c))
        if (ControlPeerBase* lp = QtBackend::peerOf(*l))
            if (auto* label = qobject_cast<QLabel*>(lp->widget()); label && label->buddy() != w) label->setBuddy(w);
}

namespace {
void describe(const Control& c) {
    if (ControlPeerBase* p = QtBackend::peerOf(c)) describeForAccessibility(c, p->widget());
}
} // namespace

void describeAfterChange(const Control& c, QWidget* w) {
    describeForAccessibility(c, w);
    // A label's new caption renames the control it labels.
    if (!dynamic_cast<const Label*>(&c)) return;
    const auto& all = c.form().controls();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i] != &c) continue;
        for (std::size_t k = i + 1; k < all.size(); ++k) {
            if (windowless(*all[k])) continue;
            describe(*all[k]);
            break;
        }
        break;
    }
}

} // namespace forms::qt

#include "accessible.moc"
