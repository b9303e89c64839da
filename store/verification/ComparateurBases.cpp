#include "store/verification/ComparateurBases.h"

#include "core/meta/FormatageResultat.h"
#include "core/meta/Formatter.h"
#include "core/meta/SousErreur.h"
#include "core/system/FichierSur.h"
#include "platform/rtl/Encodages.h"
#include "platform/rtl/NomDeClasse.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

#include <algorithm>

namespace vsm {

// --- TComparateurBases

TComparateurBases::TComparateurBases(TBaseXi* ABaseXiSrc, TBaseXi* ABaseXiDest)
    : FBaseXiSrc(ABaseXiSrc), FBaseXiDest(ABaseXiDest) {}

TComparateurBases::~TComparateurBases() = default;

void TComparateurBases::Construire() {
    if (FConstruit)
        return;
    FConstruit = true;
    DeclarerChampsNonCompares();
    DeclarerChampsAAfficher();
    CreerComparateursTables(FBaseXiSrc, FBaseXiDest);
}

void TComparateurBases::DeclarerChampsAAfficher() {
    FDictionnaireChampsAAfficher.SetChampsToutesTables({QStringLiteral("Ident")});
}

void TComparateurBases::DeclarerChampsNonCompares() {
    FDictionnaireChampsNonCompares.SetChampsToutesTables({QStringLiteral("Ident"), QStringLiteral("EstExtrait"),
                                                          QStringLiteral("EstExtraite"), QStringLiteral("Ordre")});
}

void TComparateurBases::CreerComparateursTables(TBaseXi* ABaseXiSrc, TBaseXi* ABaseXiDest) {
    // A second base with fewer tables is not paired beyond its end: the
    // comparison then reports the difference of table counts.
    const int32_t nombre = std::min(ABaseXiSrc->NombreTables(), ABaseXiDest->NombreTables());
    for (int32_t i = 0; i < nombre; ++i) {
        TXiClientServeur_* source = ABaseXiSrc->GetTableFromIndex(i);
        AjouterComparateur(source->ClasseTable(),
                           std::make_unique<TComparateurTableXi>(source, ABaseXiDest->GetTableFromIndex(i)));
    }
}

void TComparateurBases::AjouterComparateur(std::type_index AClasse, std::unique_ptr<TComparateurTableXi> AComparateur) {
    if (FAssociationClasseComparateur.count(AClasse) != 0)
        throw EListError(QStringLiteral("Doublons non autorisés"));
    FAssociationClasseComparateur.emplace(AClasse, AComparateur.get());
    FComparateurs.push_back(std::move(AComparateur));
}

TComparateurTableXi* TComparateurBases::GetComparateurTable(std::type_index AClasse) const {
    auto it = FAssociationClasseComparateur.find(AClasse);
    return it == FAssociationClasseComparateur.end() ? nullptr : it->second;
}

TypeEnsembleString TComparateurBases::GetChampsNonCompares(std::type_index AClasse) const {
    return FDictionnaireChampsNonCompares.GetListeChamps(AClasse);
}

TypeEnsembleString TComparateurBases::GetChampsAAfficher(std::type_index AClasse) const {
    return FDictionnaireChampsAAfficher.GetListeChamps(AClasse);
}

// --- TInstanciateurComparateurBases

TInstanciateurComparateurBases::~TInstanciateurComparateurBases() = default;

// --- TObjetComparateur

TObjetComparateur::TObjetComparateur() : FTranslateurReferences(std::make_unique<TTranslateurReference>(true)) {}

TObjetComparateur::~TObjetComparateur() = default;

void TObjetComparateur::Reinitialiser() { FTranslateurReferences->Clear(); }

void TObjetComparateur::ComparerBase(TComparateurBases* AComparateurBases, TBaseXi* ABase1, TBaseXi* ABase2,
                                     IPtr<IErreur>& AErreur, IProgression* AProgression,
                                     const QString& ARepertoireLogs) {
    AErreur = nullptr;
    // The comparator and the bases are kept for this run only.
    struct TFin {
        TObjetComparateur* FObjet;
        ~TFin() {
            FObjet->FComparateurBases = nullptr;
            FObjet->FBaseXi1 = nullptr;
            FObjet->FBaseXi2 = nullptr;
        }
    } fin{this};
    FComparateurBases = AComparateurBases;
    FBaseXi1 = ABase1;
    FBaseXi2 = ABase2;
    FComparateurBases->Construire();

    const int32_t nombre1 = FBaseXi1->NombreTables();
    const int32_t nombre2 = FBaseXi2->NombreTables();
    if (nombre1 != nombre2) {
        AErreur = IPtr<IErreur>(Creer<TErreur>(QStringLiteral("Les deux bases n'ont pas le même nombre de tables : ") +
                                               QStringLiteral("Base 1 : ") + QString::number(nombre1) +
                                               QStringLiteral(" tables ") + QStringLiteral("Base 2 : ") +
                                               QString::number(nombre2) + QStringLiteral(" tables ")));
        return;
    }

    if (AProgression) {
        AProgression->SetPosition(0);
        AProgression->SetMaximum(nombre1);
        AProgression->Afficher();
    }
    for (int32_t i = 0; i < nombre1; ++i) {
        const TXiClientServeur_* table = FBaseXi1->GetTableFromIndex(i);
        IPtr<IErreur> erreurTable;
        ComparerTableXi(table->ClasseTable(), erreurTable);
        if (erreurTable) {
            AjouterSousErreur(erreurTable, AErreur, QStringLiteral("Debut comparaison des Tables"));
            EcrireJournal(ARepertoireLogs, NomDeClasse(typeid(*table)), erreurTable.get());
        }
        if (AProgression)
            AProgression->Pas();
    }
}

void TObjetComparateur::ComparerTableXi(std::type_index AClasse, IPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    if (!FComparateurBases)
        throw EInvalidOperation(QStringLiteral("Comparaison de table hors d'une comparaison de bases"));
    TComparateurTableXi* comparateur = FComparateurBases->GetComparateurTable(AClasse);
    if (!comparateur)
        throw EInvalidOperation(
            QStringLiteral("Aucun comparateur pour la table %1").arg(QString::fromLatin1(AClasse.name())));
    comparateur->SetTranslateurReferences(FTranslateurReferences.get());
    comparateur->SetAssociationClasseComparateur(FComparateurBases->AssociationClasseComparateur());
    comparateur->LancerComparaison(FComparateurBases->GetChampsNonCompares(AClasse), AErreur,
                                   FComparateurBases->GetChampsAAfficher(AClasse));
}

void TObjetComparateur::EcrireJournal(const QString& ARepertoireLogs, const QString& ANomClasse, IResultat* AErreur) {
    if (ARepertoireLogs.isEmpty())
        return;
    QDir().mkpath(ARepertoireLogs);
    QString nom = ANomClasse;
    nom.replace(QLatin1Char('/'), QLatin1Char('_'));
    const QString chemin = QDir(ARepertoireLogs).filePath(nom + QStringLiteral(".txt"));
    TEncoding* utf8 = TEncoding::UTF8();
    const QString texte = FormaterResultat(AErreur);
    QString erreur;
    // The new text replaces the older file in one step; a failed write leaves no stale file behind.
    if (!TFichierSur::Ecrire(chemin, utf8->GetPreamble() + utf8->GetBytes(texte), &erreur)) {
        QFile::remove(chemin);
        throw EWriteError(erreur);
    }
}

} // namespace vsm
