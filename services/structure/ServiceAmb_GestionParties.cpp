#include "services/structure/ServiceAmb_GestionParties.h"

#include "core/meta/Flux.h"
#include "core/meta/Formatter.h"
#include "store/net/ResultatOperationTableau.h"
#include "store/xi/XiClientServeur.h"

namespace vsm {

namespace {

// The name under which the table is stored; empty for a table not stored.
QString NomStocke(TXiClientServeur_* ATable) {
    if (ATable)
        if (IPtr<IPersistanceXi> persistance = ATable->GetPersistance())
            return persistance->NomTable();
    return QString();
}

// The table stored under that name in the base being read; null when the
// reader's context does not give one.
TXiClientServeur_* TableStockee(IFormatter* AFormateur, const QString& ANom) {
    if (IPtr<IContexteTablesStockees> contexte = Supports<IContexteTablesStockees>(AFormateur->GetContexte()))
        return contexte->TableParNomStocke(ANom);
    return nullptr;
}

// An article travels as its identity; an article that no longer exists (made
// in a transaction the refusal cancelled) travels as 0.
void EcrireArticle(IFormatter* AFormateur, TXiClientServeur_* ATable, uint32_t ANumero) {
    uint32_t ident = 0;
    if (ATable && ANumero != 0 && ATable->ExisteArticle(ANumero))
        ident = ATable->IdentDeNumero(ANumero);
    AFormateur->EcrireCardinal(ident);
}

// An identity unknown to the reading base comes back as 0.
uint32_t LireArticle(IFormatter* AFormateur, TXiClientServeur_* ATable) {
    uint32_t ident = 0;
    AFormateur->LireCardinal(ident);
    return ident != 0 && ATable ? ATable->NumeroDIdent(ident) : 0;
}

void EcrireArticles(IFormatter* AFormateur, TXiClientServeur_* ATable, const std::vector<uint32_t>& ANumeros) {
    AFormateur->EcrireChaine(NomStocke(ATable));
    AFormateur->EcrireInteger(int32_t(ANumeros.size()));
    for (const uint32_t n : ANumeros)
        EcrireArticle(AFormateur, ATable, n);
}

void LireArticles(IFormatter* AFormateur, TXiClientServeur_*& ATable, std::vector<uint32_t>& ANumeros) {
    QString nom;
    AFormateur->LireChaine(nom);
    ATable = TableStockee(AFormateur, nom);
    ANumeros.clear();
    int32_t nombre = 0;
    AFormateur->LireInteger(nombre);
    // A damaged count is refused before anything is reserved.
    int64_t reste = -1;
    if (TFlux* flux = AFormateur->Flux())
        reste = flux->Size() - flux->Position();
    if (nombre < 0 || (reste >= 0 && int64_t(nombre) > reste / 4))
        throw EReadError(QStringLiteral("Nombre d'articles invalide : %1").arg(nombre));
    ANumeros.reserve(size_t(nombre));
    for (int32_t i = 0; i < nombre; ++i)
        ANumeros.push_back(LireArticle(AFormateur, ATable));
}

} // namespace

EErreurLienParties::EErreurLienParties(const QString& ATexte, TXiClientServeur_* ATablePartie, uint32_t APartie1,
                                       uint32_t APartie2)
    : EExceptionSerialisable(QStringLiteral("%1 (%2 et %3)").arg(ATexte).arg(APartie1).arg(APartie2)),
      FTablePartie(ATablePartie), FPartie1(APartie1), FPartie2(APartie2) {}

void EErreurLienParties::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    EExceptionSerialisable::Serialiser(AFormateur, AFormat);
    AFormateur->EcrireChaine(NomStocke(FTablePartie));
    EcrireArticle(AFormateur, FTablePartie, FPartie1);
    EcrireArticle(AFormateur, FTablePartie, FPartie2);
}

void EErreurLienParties::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    EExceptionSerialisable::Deserialiser(AFormateur, AFormat);
    QString nom;
    AFormateur->LireChaine(nom);
    FTablePartie = TableStockee(AFormateur, nom);
    FPartie1 = LireArticle(AFormateur, FTablePartie);
    FPartie2 = LireArticle(AFormateur, FTablePartie);
}

EErreurLienPartiesGroupeCommun::EErreurLienPartiesGroupeCommun(TXiClientServeur_* ATablePartie, uint32_t APartie1,
                                                               uint32_t APartie2, TXiClientServeur_* ATableGroupe,
                                                               std::vector<uint32_t> AGroupesGenants)
    : EErreurLienParties(Texte(), ATablePartie, APartie1, APartie2), FTableGroupe(ATableGroupe),
      GroupesGenants(std::move(AGroupesGenants)) {}

void EErreurLienPartiesGroupeCommun::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    EErreurLienParties::Serialiser(AFormateur, AFormat);
    EcrireArticles(AFormateur, FTableGroupe, GroupesGenants);
}

void EErreurLienPartiesGroupeCommun::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    EErreurLienParties::Deserialiser(AFormateur, AFormat);
    LireArticles(AFormateur, FTableGroupe, GroupesGenants);
}

EErreurLienPartiesCours::EErreurLienPartiesCours(const QString& ATexte, TXiClientServeur_* ATablePartie,
                                                 uint32_t APartie1, uint32_t APartie2, TXiClientServeur_* ATableCours,
                                                 std::vector<uint32_t> ACoursGenants)
    : EErreurLienParties(ATexte, ATablePartie, APartie1, APartie2), FTableCours(ATableCours),
      CoursGenants(std::move(ACoursGenants)) {}

void EErreurLienPartiesCours::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    EErreurLienParties::Serialiser(AFormateur, AFormat);
    EcrireArticles(AFormateur, FTableCours, CoursGenants);
}

void EErreurLienPartiesCours::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    EErreurLienParties::Deserialiser(AFormateur, AFormat);
    LireArticles(AFormateur, FTableCours, CoursGenants);
}

void DeclarerExceptionsGestionParties() {
    for (const TClasseExceptionSerialisable* c : {
             &EErreurLienParties::Classe,
             &EErreurLienPartiesMemePartie::Classe,
             &EErreurLienPartiespasMemeClasse::Classe,
             &EErreurLienPartiesGAEV::Classe,
             &EErreurLienPartiesGroupeCommun::Classe,
             &EErreurLienPartiesCours::Classe,
             &EErreurLienPartiesCoursNormauxCommuns::Classe,
             &EErreurLienPartiesCoursNormauxSimultannes::Classe,
             &EErreurLienPartiesCoursSubstitutsCommuns::Classe,
             &EErreurLienPartiesCoursSubstitutsSimultannes::Classe,
             &EErreurSuppressionLienPartiesGAEV::Classe,
             &EErreurSuppressionLienPartiesElevesCommuns::Classe,
             &EErreurLienPartiesObligatoireSansElevesCommuns::Classe,
             &EErreurLienPartiesInexistants::Classe,
             &EErreurLienPartiesAsymetrique::Classe,
             &EErreurLienPartiesTropLiens::Classe,
         })
        EExceptionSerialisable::DeclarerMetaInfoClasse(c);
}

} // namespace vsm
