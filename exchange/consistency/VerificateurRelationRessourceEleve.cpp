#include "exchange/consistency/VerificateurRelationRessourceEleve.h"

#include "exchange/consistency/ServicesVerification.h"
#include "model/queries/RequetesVisu_Eleve.h"
#include "model/settings/ParametresAnnee.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_Groupe.h"
#include "model/tables/TableAmb_PartieDeClasse.h"
#include "model/tables/TableAmb_RelationRessourceEleve.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Format.h"

#include <algorithm>
#include <vector>

namespace vsm {

namespace {

TXiRelationRessourceEleve& Relations(TBaseXiAmb& ABase) { return ABase.Xi<TXiRelationRessourceEleve>(); }

const TypeRelationRessourceEleve* Relation(TBaseXiAmb& ABase, uint32_t ANumero) {
    return Relations(ABase).Contenu(ANumero);
}

QString Jour(TDateTime ADate) { return FormatDateTime(QStringLiteral("dd/mm/yyyy"), ADate); }

QString NomEleve(TBaseXiAmb& ABase, uint32_t AEleve) {
    QString nom;
    ABase.Requetes<TRequetesVisuEleve>().NomEtPrenom(AEleve, MNP_Nom_Prenom, nom);
    return nom;
}

// An open end (no end date) lies in every year: it is not brought to the
// year's last day, which would close the membership.
bool BorneDansAnnee(const TParametresAnnee& AAnnee, TDateTime ADate, bool AFin) {
    return AAnnee.EstDansAnneeScolaire(ADate) || (AFin && TXiRelationRessourceEleve::EstDateFinOuverte(ADate));
}

// The wrong bounds of the membership against the school year, and the
// message; with AEntiere, a membership that meets the year is not wrong.
TypeEnsembleErreurDebordementDate TesterAnneeScolaire(TBaseXiAmb& ABase, uint32_t ANumero, bool AEntiere,
                                                      QString& AMessage) {
    TypeEnsembleErreurDebordementDate erreurs;
    const TypeRelationRessourceEleve* r = Relation(ABase, ANumero);
    if (!r)
        return erreurs;
    const TParametresAnnee& annee = ABase.ParametresAnnee();
    if (AEntiere && r->DateDebut <= annee.DerniereDate() && r->DateFin >= annee.PremiereDate())
        return erreurs;
    if (!BorneDansAnnee(annee, r->DateDebut, false))
        erreurs.Inclure(TEDD_DateDebut);
    if (!BorneDansAnnee(annee, r->DateFin, true))
        erreurs.Inclure(TEDD_DateFin);
    if (!erreurs.EstVide())
        AMessage = Format(AEntiere ? QStringLiteral("La relation est hors année scolaire (%s - %s)")
                                   : QStringLiteral("La relation possède au moins une borne hors de l'année "
                                                    "scolaire (%s - %s)"),
                          {Jour(r->DateDebut), Jour(r->DateFin)});
    return erreurs;
}

bool DansPresence(const TypeEleve* AEleve, TDateTime ADate) {
    if (!AEleve || ADate < AEleve->DateEntreeEtablissement)
        return false;
    return AEleve->DateSortieEtablissement <= 0 || ADate <= AEleve->DateSortieEtablissement;
}

} // namespace

// ---- Kind and parent of the resource -------------------------------------------------------

IPtr<IErreur> TVerificateurGenreRessourceDeRelationRessourceEleve::Tester(uint32_t ANumero, IOptionsVerification*) {
    const TypeRelationRessourceEleve* r = Relation(*FBaseAmb, ANumero);
    if (!r || r->GenreRessource == TypeGenreRessource::Classe ||
        r->GenreRessource == TypeGenreRessource::PartieDivision)
        return nullptr;
    return GenerationErreurStandard(QStringLiteral("GenreRessource incorrect"), ANumero);
}

IPtr<IErreur> TVerificateurParenteRessourceDeRelationRessourceEleve::Tester(uint32_t ANumero, IOptionsVerification*) {
    const TypeRelationRessourceEleve* r = Relation(*FBaseAmb, ANumero);
    if (!r || r->GenreRessource != TypeGenreRessource::PartieDivision)
        return nullptr;
    const TypePartieDeClasse* partie = FBaseAmb->Xi<TXiPartieDeClasse>().Contenu(r->NumeroRessource);
    const TCardinalDynArray classes = Relations(*FBaseAmb).GetRessourcesEleveSurPeriode(
        r->NumeroEleve, TypeGenreRessource::Classe, r->DateDebut, r->DateFin);
    if (partie && classes.size() == 1 && classes[0] == partie->NumeroClasse)
        return nullptr;
    return GenerationErreurStandard(QStringLiteral("Partie de classe incorrect"), ANumero);
}

// ---- Reported only ------------------------------------------------------------------------------

IPtr<IErreur> TVerificateurPresenceSimultanneeEleveDansPartiesGAEVSoeurs::Tester(uint32_t ANumero,
                                                                                 IOptionsVerification*) {
    const TypeRelationRessourceEleve* r = Relation(*FBaseAmb, ANumero);
    TXiPartieDeClasse& parties = FBaseAmb->Xi<TXiPartieDeClasse>();
    if (!r || r->GenreRessource != TypeGenreRessource::PartieDivision || !parties.EstPartieGaev(r->NumeroRessource))
        return nullptr;
    const TCardinalDynArray dePeriode = Relations(*FBaseAmb).GetRessourcesEleveSurPeriode(
        r->NumeroEleve, TypeGenreRessource::PartieDivision, r->DateDebut, r->DateFin);
    TCardinalDynArray soeurs;
    parties.GetNumerosPartiesSoeurs(r->NumeroRessource, soeurs);
    std::vector<uint32_t> communes;
    for (uint32_t partie : dePeriode)
        if (std::find(soeurs.begin(), soeurs.end(), partie) != soeurs.end())
            communes.push_back(partie);
    if (communes.empty())
        return nullptr;
    std::sort(communes.begin(), communes.end());
    QString texte = QStringLiteral("L'élève ") + NomEleve(*FBaseAmb, r->NumeroEleve) +
                    QStringLiteral(" appartient en même temps à la partie GAEV ") +
                    parties.Contenu(r->NumeroRessource)->Nom +
                    QStringLiteral(" et aux parties de la même partition : ");
    for (uint32_t partie : communes)
        texte += parties.Contenu(partie)->Nom + QStringLiteral(", ");
    return GenerationErreurStandard(texte, ANumero);
}

IPtr<IErreur> TVerificateurPresenceSimultanneeEleveDansPartiesGAEVSoeurs::Corriger(uint32_t,
                                                                                   IOptionsVerification* AOptions) {
    Arreter(AOptions);
    return nullptr;
}

IPtr<IErreur> TVerificateurCoherenceDateRelationRessource::Tester(uint32_t ANumero, IOptionsVerification*) {
    const TypeRelationRessourceEleve* r = Relation(*FBaseAmb, ANumero);
    if (!r || r->DateDebut <= r->DateFin)
        return nullptr;
    QString ressource;
    switch (r->GenreRessource) {
    case TypeGenreRessource::Classe:
        if (const TypeClasse* c = FBaseAmb->Xi<TXiClasse>().Contenu(r->NumeroRessource))
            ressource = c->Nom;
        break;
    case TypeGenreRessource::PartieDivision:
        if (const TypePartieDeClasse* p = FBaseAmb->Xi<TXiPartieDeClasse>().Contenu(r->NumeroRessource))
            ressource = p->Nom;
        break;
    default:
        if (const TypeGroupe* g = FBaseAmb->Xi<TXiGroupe>().Contenu(r->NumeroRessource))
            ressource = g->NomTEV;
        break;
    }
    QString eleve = QStringLiteral("  ");
    if (const TypeEleve* e = FBaseAmb->Xi<TXiEleve>().Contenu(r->NumeroEleve))
        eleve = e->Nom + u' ' + e->Prenom + u' ' + e->Prenom2;
    return GenerationErreurStandard(QStringLiteral("Date de relation incoherente : ") + DateToStr(r->DateDebut) +
                                        QStringLiteral(" > ") + DateToStr(r->DateFin) + QStringLiteral(" -> ") +
                                        ressource + u' ' + eleve,
                                    ANumero);
}

IPtr<IErreur> TVerificateurCoherenceDateRelationRessource::Corriger(uint32_t, IOptionsVerification* AOptions) {
    Arreter(AOptions);
    return nullptr;
}

// ---- School year and presence ----------------------------------------------------------------

IPtr<IErreur> TVerificateurDatesDeRelationDansAnneesScolaire::Tester(uint32_t ANumero, IOptionsVerification*) {
    QString message;
    FErreurs = TesterAnneeScolaire(*FBaseAmb, ANumero, false, message);
    return FErreurs.EstVide() ? nullptr : GenerationErreurStandard(message, ANumero);
}

void TVerificateurDatesDeRelationDansAnneesScolaire::CorrigerArticle(void* AArticle) {
    TypeRelationRessourceEleve& r = *static_cast<TypeRelationRessourceEleve*>(AArticle);
    const TParametresAnnee& annee = FBaseAmb->ParametresAnnee();
    if (FErreurs.Contient(TEDD_DateDebut))
        r.DateDebut = annee.RamenerDansAnnee(r.DateDebut);
    if (FErreurs.Contient(TEDD_DateFin))
        r.DateFin = annee.RamenerDansAnnee(r.DateFin);
}

IPtr<IErreur> TVerificateurDatesDeRelationCoherencePresenceEtab::Tester(uint32_t ANumero, IOptionsVerification*) {
    FErreurs.Vider();
    const TypeRelationRessourceEleve* r = Relation(*FBaseAmb, ANumero);
    if (!r)
        return nullptr;
    const TypeEleve* eleve = FBaseAmb->Xi<TXiEleve>().Contenu(r->NumeroEleve);
    if (!DansPresence(eleve, r->DateDebut))
        FErreurs.Inclure(TEDD_DateDebut);
    if (!DansPresence(eleve, r->DateFin))
        FErreurs.Inclure(TEDD_DateFin);
    if (FErreurs.EstVide())
        return nullptr;
    const TDateTime entree = eleve ? eleve->DateEntreeEtablissement : 0;
    const TDateTime sortie = eleve ? eleve->DateSortieEtablissement : 0;
    return GenerationErreurStandard(
        Format(QStringLiteral("La relation possède au moins une borne non compatible avec la présence de l'élève "
                              "dans l'établissement Relation : (%s - %s), Présence : (%s - %s), Élève : %s"),
               {Jour(r->DateDebut), Jour(r->DateFin), Jour(entree),
                sortie <= 0 ? QStringLiteral("...") : Jour(sortie), NomEleve(*FBaseAmb, r->NumeroEleve)}),
        ANumero);
}

void TVerificateurDatesDeRelationCoherencePresenceEtab::CorrigerArticle(void* AArticle) {
    TypeRelationRessourceEleve& r = *static_cast<TypeRelationRessourceEleve*>(AArticle);
    const TypeEleve* eleve = FBaseAmb->Xi<TXiEleve>().Contenu(r.NumeroEleve);
    if (!eleve)
        return;
    auto ramener = [eleve](TDateTime& ADate) {
        if (ADate <= eleve->DateEntreeEtablissement)
            ADate = eleve->DateEntreeEtablissement;
        if (eleve->DateSortieEtablissement > 0 && eleve->DateSortieEtablissement <= ADate)
            ADate = eleve->DateSortieEtablissement;
    };
    if (FErreurs.Contient(TEDD_DateDebut))
        ramener(r.DateDebut);
    if (FErreurs.Contient(TEDD_DateFin))
        ramener(r.DateFin);
}

IPtr<IErreur> TVerificateurRelationDansAnneesScolaire::Tester(uint32_t ANumero, IOptionsVerification*) {
    QString message;
    const TypeEnsembleErreurDebordementDate erreurs = TesterAnneeScolaire(*FBaseAmb, ANumero, true, message);
    return erreurs.EstVide() ? nullptr : GenerationErreurStandard(message, ANumero);
}

// ---- Dummy resources --------------------------------------------------------------------------

IPtr<IErreur> TVerificateurAucuneRessourceBidon::Tester(uint32_t ANumero, IOptionsVerification*) {
    const TypeRelationRessourceEleve* r = Relation(*FBaseAmb, ANumero);
    if (!r || r->NumeroRessource == 0)
        return nullptr;
    QString format;
    switch (r->GenreRessource) {
    case TypeGenreRessource::Classe:
        if (FBaseAmb->Xi<TXiClasse>().EstClasseVide(r->NumeroRessource))
            format = QStringLiteral("L'élève %s est présent dans la classe bidon du %s au %s.");
        break;
    case TypeGenreRessource::Groupe:
        if (FBaseAmb->Xi<TXiGroupe>().NumeroGroupeVide() == r->NumeroRessource)
            format = QStringLiteral("L'élève %s est présent dans le groupe bidon du %s au %s.");
        break;
    case TypeGenreRessource::PartieDivision:
        if (FBaseAmb->Xi<TXiPartieDeClasse>().NumeroPartieVide() == r->NumeroRessource)
            format = QStringLiteral("L'élève %s est présent dans le partie de classe bidon du %s au %s.");
        break;
    default:
        break;
    }
    if (format.isEmpty())
        return nullptr;
    return GenerationErreurStandard(
        Format(format, {NomEleve(*FBaseAmb, r->NumeroEleve), Jour(r->DateDebut), Jour(r->DateFin)}), ANumero);
}

// ---- Verifier --------------------------------------------------------------------------------

void TVerificateurRelationRessourceEleve_Base::AjouterVerificateurs() {
    TVerificateurTable::AjouterVerificateurs();
    for (const char* champ : {"NumeroRessource", "NumeroEleve"})
        DeclarerCorrecteurReference(
            IPtr<ICorrecteurArticle>(vsm::Creer<TCorrecteurSuppression>(QString::fromLatin1(champ))));
}

void TVerificateurRelationRessourceEleve::AjouterVerificateurs() {
    TVerificateurRelationRessourceEleve_Base::AjouterVerificateurs();
    AjouterVerificationArticle(std::make_unique<TVerificateurGenreRessourceDeRelationRessourceEleve>());
    AjouterVerificationArticle(std::make_unique<TVerificateurParenteRessourceDeRelationRessourceEleve>());
    AjouterVerificationArticle(std::make_unique<TVerificateurPresenceSimultanneeEleveDansPartiesGAEVSoeurs>());
    AjouterVerificationArticle(std::make_unique<TVerificateurCoherenceDateRelationRessource>());
    AjouterVerificationArticle(std::make_unique<TVerificateurDatesDeRelationDansAnneesScolaire>());
    AjouterVerificationArticle(std::make_unique<TVerificateurDatesDeRelationCoherencePresenceEtab>());
    AjouterVerificationArticle(std::make_unique<TVerificateurAucuneRessourceBidon>());
}

namespace {

template <class C>
void LancerSurRelations(TBaseXiAmb* ABase, IPtr<IErreur>& AErreurMere) {
    TVerificationsUnitaires verifications;
    verifications.push_back(std::make_unique<C>());
    CorrigerUnitaireSansException<TVerificateurRelationRessourceEleve>(ABase, ABase ? &Relations(*ABase) : nullptr,
                                                                       AErreurMere, std::move(verifications));
}

} // namespace

void TVerificateurRelationRessourceEleve::VerifierBornesDeRelationRessourceEleve(TBaseXiAmb* ABase,
                                                                                 IPtr<IErreur>& AErreurMere) {
    LancerSurRelations<TVerificateurDatesDeRelationDansAnneesScolaire>(ABase, AErreurMere);
}

void TVerificateurRelationRessourceEleve::VerifierBornesDeRelationRessourceElevePresenceEtab(
    TBaseXiAmb* ABase, IPtr<IErreur>& AErreurMere) {
    LancerSurRelations<TVerificateurDatesDeRelationCoherencePresenceEtab>(ABase, AErreurMere);
}

void TVerificateurRelationRessourceEleve::VerifierAucuneRelationRessourceAvecRessourceBidon(
    TBaseXiAmb* ABase, IPtr<IErreur>& AErreurMere) {
    LancerSurRelations<TVerificateurAucuneRessourceBidon>(ABase, AErreurMere);
}

void TVerificateurRelationRessourceEleve::VerifierRelationRessourceEleveDansAnneeScolaire(
    TBaseXiAmb* ABase, IPtr<IErreur>& AErreurMere) {
    LancerSurRelations<TVerificateurRelationDansAnneesScolaire>(ABase, AErreurMere);
}

} // namespace vsm
