/*
 * Joins a character selector to a line edit through two signals. A selected code point is inserted
 * as text, and a change of the selector's font changes the line edit's family so that the chosen
 * characters look the same in both.
 */
#include "gallerypages.h"

#include <VexoCharSelect>

#include <QCoreApplication>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

namespace
{
// The context the page's texts are translated in.
class CharactersPage
{
    Q_DECLARE_TR_FUNCTIONS(CharactersPage)
};
}

// The full character selector; activating a character (double click, Return) types it into the line edit.
QWidget *createCharactersPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);

    auto *selector = new VexoCharSelect(page, page,
                                        VexoCharSelect::SearchField | VexoCharSelect::FontFamilyCombo | VexoCharSelect::FontSizeSpin
                                            | VexoCharSelect::BlockSelectors | VexoCharSelect::CharacterGrid
                                            | VexoCharSelect::DetailsView | VexoCharSelect::HistoryNavigation);
    selector->setAllPlanesEnabled(true);
    layout->addWidget(selector, 1);

    auto *form = new QFormLayout;
    auto *chosen = new QLineEdit(page);
    chosen->setObjectName(QStringLiteral("chosenCharacters"));
    chosen->setPlaceholderText(CharactersPage::tr("Double-click a character to add it here"));
    form->addRow(CharactersPage::tr("Chosen:"), chosen);
    layout->addLayout(form);

    QObject::connect(selector, &VexoCharSelect::codePointSelected, chosen, [chosen](uint codePoint) {
        // fromUcs4 reads 32-bit units, so code points above U+FFFF work too: U+1F600 becomes a
        // string of two UTF-16 units. insert() puts it at the cursor and replaces any selected
        // text.
        const char32_t c = codePoint;
        chosen->insert(QString::fromUcs4(&c, 1));
    });
    QObject::connect(selector, &VexoCharSelect::currentFontChanged, chosen, [chosen](const QFont &font) {
        // Starts from the line edit's own font and replaces only the family, so its size and style
        // stay as they were.
        QFont shown = chosen->font();
        shown.setFamily(font.family());
        chosen->setFont(shown);
    });
    return page;
}
