#include "model/stored/NetTableKor_RelationClasseEleveAvantAmberon.h"

#include "core/journal/DebugLogger.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_ClasseHistorique.h"
#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_EleveHistorique.h"
#include "model/tables/TableAmb_RelationRessourceEleve.h"
#include "store/net/ConvertisseurRessourceHistorique.h"

namespace vsm {

namespace {

[[noreturn]] void Refuser(const char16_t* ATexte) {
    throw EExceptionDeserialisationArticle(
        IPtr<IResultat>(Creer<TErreur>(QString::fromUtf16(ATexte))->InterfaceResultat()));
}

// AArticle added under its own ident, the way the reading of a file adds its
// records (references unchecked); 0 when that ident is taken or an index of
// the table refuses the article.
template <class TXi, class T>
uint32_t AjouterAvecIdent(TXi& ATable, T& AArticle) {
    if (AArticle.Ident == 0 || ATable.NumeroDIdent(AArticle.Ident) != 0)
        return 0;
    try {
        if (ATable.DernierIdent() < AArticle.Ident)
            ATable.DefinirDernierIdent(AArticle.Ident);
        return ATable.AjouterArticle(&AArticle);
    } catch (const std::exception&) {
        return 0;
    }
}

// The historical record of AHistoriques a resource that left was put in,
// with its number; 0 when the resource did not leave.
template <class TXiHistorique, class THistorique>
uint32_t LireHistorique(TConvertisseurRessourceHistorique* ASeparation, TXiHistorique* AHistoriques,
                        uint32_t AAncienIdent, THistorique& AHistorique) {
    if (!ASeparation || !AHistoriques)
        return 0;
    bool historique = false;
    const uint32_t ident = ASeparation->Traduire(AAncienIdent, historique);
    if (!historique)
        return 0;
    const uint32_t numero = AHistoriques->NumeroDIdent(ident);
    return numero && AHistoriques->LireArticleSiExiste(numero, AHistorique) ? numero : 0;
}

// The historical record deleted once the resource it stood for is back; when
// that is refused the resource is taken out again, so that nothing is left
// half done.
template <class TXi, class TXiHistorique>
bool RemplacerHistorique(TXi& ATable, uint32_t ANumero, TXiHistorique& AHistoriques, uint32_t ANumeroHistorique) {
    try {
        AHistoriques.Supprimer(ANumeroHistorique);
        return true;
    } catch (const std::exception&) {
        ATable.SupprimerArticle(ANumero);
        return false;
    }
}

// The class of old ident AIdent brought back from the historical classes.
uint32_t RamenerClasse(const TNetXi& ANet, uint32_t AIdent) {
    auto* separation = ConvertisseurNomme<TConvertisseurClasseHistorique>(
        ANet.Convertisseurs(), QString::fromUtf16(NomConvertisseurClasseHistorique));
    auto* classes = TableDe<TXiClasse>(ANet.BaseXi());
    auto* historiques = TableDe<TXiClasseHistorique>(ANet.BaseXi());
    TypeClasseHistorique h;
    const uint32_t numeroHistorique = LireHistorique(separation, historiques, AIdent, h);
    if (numeroHistorique == 0 || !classes)
        Refuser(NetRelationClasseEleve_ClasseInvalide);
    TypeClasse c;
    classes->InitialiserArticle(c);
    c.Ident = AIdent;
    c.Nom = h.Nom;
    c.NumeroNiveau = separation->NumeroNiveau(AIdent);
    const uint32_t numero = AjouterAvecIdent(*classes, c);
    if (numero == 0 || !RemplacerHistorique(*classes, numero, *historiques, numeroHistorique))
        Refuser(NetRelationClasseEleve_ClasseInvalide);
    separation->AjouterOuRemplacer(AIdent, AIdent, false);
    return numero;
}

// The student of old ident AIdent brought back from the historical students.
uint32_t RamenerEleve(const TNetXi& ANet, uint32_t AIdent) {
    auto* separation = ConvertisseurNomme<TConvertisseurEleveHistorique>(
        ANet.Convertisseurs(), QString::fromUtf16(NomConvertisseurEleveHistorique));
    auto* eleves = TableDe<TXiEleve>(ANet.BaseXi());
    auto* historiques = TableDe<TXiEleveHistorique>(ANet.BaseXi());
    TypeEleveHistorique h;
    const uint32_t numeroHistorique = LireHistorique(separation, historiques, AIdent, h);
    if (numeroHistorique == 0 || !eleves)
        Refuser(NetRelationClasseEleve_EleveInvalide);
    const TypeInfosEleveHistorique infos = separation->LireInfos(AIdent);
    TypeEleve e;
    eleves->InitialiserArticle(e);
    e.Ident = AIdent;
    e.Nom = h.Nom;
    e.Prenom = h.Prenom;
    e.InfoNaissance.Date = h.DateDeNaissance;
    e.InfoNaissance.NumeroVilleNaissance = infos.NumeroVille;
    e.InfoNaissance.NumeroPaysNat = infos.NumeroPaysNat;
    e.InfoNaissance.NumeroPaysNaissance = infos.NumeroPays;
    e.InfoNaissance.Sexe = infos.Sexe;
    const uint32_t numero = AjouterAvecIdent(*eleves, e);
    if (numero == 0 || !RemplacerHistorique(*eleves, numero, *historiques, numeroHistorique))
        Refuser(NetRelationClasseEleve_EleveInvalide);
    separation->AjouterOuRemplacer(AIdent, AIdent, false);
    return numero;
}

// The number of the article of ATable of ident AIdent, required; a file
// before 12 brings one it lacks back (ARamener).
uint32_t Requis(const TNetXi& ANet, TXiClientServeur_* ATable, uint32_t AIdent, IPtr<IErreur>& AErreur,
                uint32_t (*ARamener)(const TNetXi&, uint32_t)) {
    if (ARamener && ATable && AIdent != 0) {
        const uint32_t numero = ATable->NumeroDIdent(AIdent);
        return numero ? numero : ARamener(ANet, AIdent);
    }
    return ConvertirIdentEnNumero(ATable, AIdent, true, 0, false, AErreur, ANet.Xi());
}

// The class membership of the record, made unless the student already has
// one to that class ending on the same day. A refused creation is ignored.
void CreerRelation(const TNetXi& ANet, uint32_t ANumeroClasse, uint32_t ANumeroEleve, TDateTime ADateDebut,
                   TDateTime ADateFin) {
    auto* relations = TableDe<TXiRelationRessourceEleve>(ANet.BaseXi());
    if (!relations ||
        relations->GetNumeroRelation(TypeGenreRessource::Classe, ANumeroClasse, ANumeroEleve, ADateFin) != 0)
        return;
    TypeRelationRessourceEleve r;
    relations->InitialiserArticle(r);
    r.GenreRessource = TypeGenreRessource::Classe;
    r.NumeroRessource = ANumeroClasse;
    r.NumeroEleve = ANumeroEleve;
    r.DateDebut = ADateDebut;
    r.DateFin = ADateFin;
    try {
        relations->Creer(r);
    } catch (const Exception& e) {
        // The record counts as read all the same.
        DebugLogger().logln(QStringLiteral("%1 : appartenance de l'élève %2 à la classe %3 non créée : %4")
                                .arg(ANet.Nom())
                                .arg(ANumeroEleve)
                                .arg(ANumeroClasse)
                                .arg(e.Message()));
    }
}

template <class TNet>
void LireRelation(const TNetXi& ANet, const TNet& ASource, TypeRelationClasseEleve& ADestination,
                  IPtr<IErreur>& AErreur, bool ARamener) {
    ADestination.NumeroClasse = Requis(ANet, TableDe<TXiClasse>(ANet.BaseXi()), ASource.IdentClasse, AErreur,
                                       ARamener ? &RamenerClasse : nullptr);
    ADestination.NumeroEleve = Requis(ANet, TableDe<TXiEleve>(ANet.BaseXi()), ASource.IdentEleve, AErreur,
                                      ARamener ? &RamenerEleve : nullptr);
    if (ADestination.NumeroClasse == 0 || ADestination.NumeroEleve == 0)
        return;
    CreerRelation(ANet, ADestination.NumeroClasse, ADestination.NumeroEleve, ASource.DateDebut, ASource.DateFin);
}

} // namespace

void TNetRelationClasseEleveKORAvant12_0_0::CompleterLecture(const TypeNetRelationClasseEleveKORAvant12_0_0& ASource,
                                                             TypeRelationClasseEleve& ADestination,
                                                             IPtr<IErreur>& AErreur, uint8_t) {
    LireRelation(*this, ASource, ADestination, AErreur, true);
}

void TNetRelationClasseEleveKORAvantAmberon::CompleterLecture(
    const TypeNetRelationClasseEleveKORAvantAmberon& ASource, TypeRelationClasseEleve& ADestination,
    IPtr<IErreur>& AErreur, uint8_t) {
    LireRelation(*this, ASource, ADestination, AErreur, false);
}

void ApresInstanciationRelationClasseEleveKorAvantAmberon(TNetBase* ANetBase, TNetXi*) {
    DeclarerNetSansTable(TInstanciateurRelationClasseEleve::Description(), ANetBase);
}

} // namespace vsm
