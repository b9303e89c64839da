#include "platform/vcl/DialoguesSimples.h"

#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QDialog>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>

namespace vsm::vcl {

namespace {

TCrochetDialogue& Crochet() {
    static TCrochetDialogue crochet;
    return crochet;
}

QTableWidget* Tableau(QDialog& ADialogue, const QStringList& AColonnes, const QList<QStringList>& ALignes) {
    auto* tableau = new QTableWidget(int(ALignes.size()), int(AColonnes.size()), &ADialogue);
    tableau->setObjectName(QStringLiteral("Lignes"));
    tableau->setHorizontalHeaderLabels(AColonnes);
    tableau->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableau->setSelectionBehavior(QAbstractItemView::SelectRows);
    tableau->setSelectionMode(QAbstractItemView::SingleSelection);
    tableau->verticalHeader()->hide();
    tableau->horizontalHeader()->setStretchLastSection(true);
    for (int l = 0; l < ALignes.size(); ++l)
        for (int c = 0; c < AColonnes.size() && c < ALignes[l].size(); ++c)
            tableau->setItem(l, c, new QTableWidgetItem(ALignes[l][c]));
    tableau->resizeColumnsToContents();
    return tableau;
}

int Executer(QDialog& ADialogue) {
    if (Crochet())
        Crochet()(ADialogue);
    return ADialogue.exec();
}

} // namespace

void SetCrochetDialogue(TCrochetDialogue ACrochet) { Crochet() = std::move(ACrochet); }

void AfficherProprietes(QWidget* AParent, const QString& ATitre, const QList<TLignePropriete>& ALignes) {
    QDialog dialogue(AParent);
    dialogue.setWindowTitle(ATitre);
    QList<QStringList> lignes;
    for (const TLignePropriete& l : ALignes)
        lignes.append({l.first, l.second});
    auto* disposition = new QVBoxLayout(&dialogue);
    disposition->addWidget(Tableau(dialogue, {QStringLiteral("Champ"), QStringLiteral("Valeur")}, lignes));
    auto* boutons = new QDialogButtonBox(QDialogButtonBox::Close, &dialogue);
    QObject::connect(boutons, &QDialogButtonBox::rejected, &dialogue, &QDialog::reject);
    disposition->addWidget(boutons);
    Executer(dialogue);
}

int ChoisirLigne(QWidget* AParent, const QString& ATitre, const QStringList& AColonnes,
                 const QList<QStringList>& ALignes) {
    if (ALignes.isEmpty())
        return -1;
    QDialog dialogue(AParent);
    dialogue.setWindowTitle(ATitre);
    auto* disposition = new QVBoxLayout(&dialogue);
    QTableWidget* tableau = Tableau(dialogue, AColonnes, ALignes);
    tableau->selectRow(0);
    disposition->addWidget(tableau);
    auto* boutons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialogue);
    QObject::connect(boutons, &QDialogButtonBox::accepted, &dialogue, &QDialog::accept);
    QObject::connect(boutons, &QDialogButtonBox::rejected, &dialogue, &QDialog::reject);
    QObject::connect(tableau, &QTableWidget::cellDoubleClicked, &dialogue, &QDialog::accept);
    disposition->addWidget(boutons);
    if (Executer(dialogue) != QDialog::Accepted)
        return -1;
    const int ligne = tableau->currentRow();
    return ligne >= 0 && ligne < ALignes.size() ? ligne : -1;
}

} // namespace vsm::vcl
