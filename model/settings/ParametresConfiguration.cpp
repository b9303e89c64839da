#include "model/settings/ParametresConfiguration.h"

#include "core/calendar/Calendrier.h"
#include "core/journal/ChainesRessources.h"
#include "model/settings/ParametresAnnee.h"

#include <cmath>

namespace vsm {

namespace {

constexpr TChaineRessource RS_CommentaireBaseParDefaut{"RS_CommentaireBaseParDefaut",
                                                       u"Ici, vous pouvez saisir un commentaire lié  à votre fichier."};

struct MembreService {
    bool TypeParametresServiceParDefaut::*Champ;
    const char16_t* Nom;
};
constexpr MembreService MembresService[] = {
    {&TypeParametresServiceParDefaut::AvecSousServices, u"ASS"},
    {&TypeParametresServiceParDefaut::AvecMoyennesSousServices, u"AMSS"},
    {&TypeParametresServiceParDefaut::AvecMoyenneMatiere, u"AMM"},
    {&TypeParametresServiceParDefaut::AppreciationParSousService, u"APSS"},
    {&TypeParametresServiceParDefaut::ProfResponsable, u"PR"},
    {&TypeParametresServiceParDefaut::AfficherProfServiceSansSousServices, u"APSSS"},
    {&TypeParametresServiceParDefaut::AfficherProfServiceMonoEnseignant, u"APSME"},
    {&TypeParametresServiceParDefaut::ToutProfSurLigneResponsable, u"TPLR"},
    {&TypeParametresServiceParDefaut::ProfSousMatiere, u"PSM"},
    {&TypeParametresServiceParDefaut::MatiereSousService, u"MSS"},
    {&TypeParametresServiceParDefaut::MatiereProfSurMemeLigne, u"MPSML"},
};

const QString NomsRepas[cNbGenresRepasEleve] = {QStringLiteral("ADPM"), QStringLiteral("ADPS")};

} // namespace

TParametresConfiguration::TParametresConfiguration(TParametresAnnee* AAnnee) : FAnnee(AAnnee) { Initialiser(); }

TParametresConfiguration::~TParametresConfiguration() = default;

QString TParametresConfiguration::CommentaireBaseParDefaut() {
    return ChargerChaineRessource(RS_CommentaireBaseParDefaut);
}

void TParametresConfiguration::Initialiser() {
    FGestionParEleves = true;
    FAfficherSequences = false;
    FDisciplineProfesseurAffichee = false;
    FCommentaireBase = CommentaireBaseParDefaut();
    FFichierRacineHTML.clear();
    FDomaineVerrouillageSemaines = TypeDomaine();
    FClotureAutomatiqueSemaines = false;
    FNomFichierDOS = false;
    FCompresserFichierDeNotes = true;
    FGestionFilieres = true;
    FTailleMaxDocJointEtablissement = 10240;
    FNumeroCourrier = 0;
    FGestionEntrepriseActive = true;
    FGestionENTActive = false;
    FGestionAppelsNonFaits = true;
    FActivationGestionRepas = {true, false};
    FParametresServiceParDefaut = TypeParametresServiceParDefaut();
    FDeconnexionAutomatique = TypeDeconnexionAutomatique();
    FVerrouillerCDTVises = false;
    FSemainesCalendaires = false;
    FGestionB2I = false;
    FGestionECTS = false;
    FMiseAJourBrevet = false;
    FTailleMinMotDePasse = 8;
    FGestionIManuelNathan = false;
    FGestionGAEVDansKorvane = false;
}

bool TParametresConfiguration::GetActivationGestionRepas(TypeGenreRepasEleveParam AGenreRepas) const {
    const auto i = std::size_t(AGenreRepas);
    return i < FActivationGestionRepas.size() && FActivationGestionRepas[i];
}

// ---------------------------------------------------------------------------
// Setters

bool TParametresConfiguration::SetBooleen(bool& AChamp, bool AValeur, uint32_t AIndex) {
    if (AValeur == AChamp)
        return false;
    SauvegarderAvantModification();
    AChamp = AValeur;
    JournaliserValeur(AIndex, CreerParametreBooleen(AValeur));
    return true;
}

bool TParametresConfiguration::SetChaine(QString& AChamp, const QString& AValeur, uint32_t AIndex) {
    if (AValeur == AChamp)
        return false;
    SauvegarderAvantModification();
    AChamp = AValeur;
    JournaliserValeur(AIndex, CreerParametreString(AValeur));
    return true;
}

bool TParametresConfiguration::SetInteger(int32_t& AChamp, int32_t AValeur, uint32_t AIndex) {
    if (AValeur == AChamp)
        return false;
    SauvegarderAvantModification();
    AChamp = AValeur;
    JournaliserValeur(AIndex, CreerParametreInteger(AValeur));
    return true;
}

void TParametresConfiguration::SetGestionParEleves(bool AValeur) {
    SetBooleen(FGestionParEleves, AValeur, cIndexGestionParEleves);
}
void TParametresConfiguration::SetAfficherSequences(bool AValeur) {
    SetBooleen(FAfficherSequences, AValeur, cIndexAfficherSequences);
}
void TParametresConfiguration::SetDisciplineProfesseurAffichee(bool AValeur) {
    SetBooleen(FDisciplineProfesseurAffichee, AValeur, cIndexDisciplineProfesseurAffichee);
}
void TParametresConfiguration::SetCommentaireBase(const QString& AValeur) {
    SetChaine(FCommentaireBase, AValeur, cIndexCommentaireBase);
}
void TParametresConfiguration::SetFichierRacineHTML(const QString& AValeur) {
    SetChaine(FFichierRacineHTML, AValeur, cIndexFichierRacineHTML);
}

void TParametresConfiguration::SetVerrouillageSemaines(const TypeDomaine& ADomaine, bool AClotureAutomatique) {
    TArrayParametres liste;
    if (ADomaine != FDomaineVerrouillageSemaines)
        liste.push_back(CreerParametreDomaine(ADomaine, QStringLiteral("DomaineVerrou")));
    if (AClotureAutomatique != FClotureAutomatiqueSemaines)
        liste.push_back(CreerParametreBooleen(AClotureAutomatique, QStringLiteral("ClotureAuto")));
    if (liste.empty())
        return;
    SauvegarderAvantModification();
    FDomaineVerrouillageSemaines = ADomaine;
    FClotureAutomatiqueSemaines = AClotureAutomatique;
    if (!SansJournalisation())
        JournaliserModification(cIndexVerrouillageSemaines, liste);
}

void TParametresConfiguration::SetNomFichierDOS(bool AValeur) {
    SetBooleen(FNomFichierDOS, AValeur, cIndexNomFichierDOS);
}
void TParametresConfiguration::SetCompresserFichierDeNotes(bool AValeur) {
    SetBooleen(FCompresserFichierDeNotes, AValeur, cIndexCompresserFichierDeNotes);
}

void TParametresConfiguration::SetGestionFilieres(bool AValeur) {
    if (SetBooleen(FGestionFilieres, AValeur, cIndexGestionFilieres))
        NotifierApresModification(QStringLiteral("FILIERE"), &FGestionFilieres);
}

void TParametresConfiguration::SetTailleMaxDocJointEtablissement(int32_t AValeur) {
    if (SetInteger(FTailleMaxDocJointEtablissement, AValeur, cIndexTailleMaxDocJointEtablissement))
        NotifierApresModification(QStringLiteral("TAILLEMAXDOCJOINTETABLISSEMENT"), &FTailleMaxDocJointEtablissement);
}

void TParametresConfiguration::SetNumeroCourrier(uint32_t AValeur) {
    if (AValeur == FNumeroCourrier)
        return;
    SauvegarderAvantModification();
    FNumeroCourrier = AValeur;
    JournaliserValeur(cIndexNumeroCourrier, CreerParametreCardinal(AValeur));
}

void TParametresConfiguration::SetGestionEntrepriseActive(bool AValeur) {
    SetBooleen(FGestionEntrepriseActive, AValeur, cIndexGestionEntrepriseActive);
}
void TParametresConfiguration::SetGestionENTActive(bool AValeur) {
    SetBooleen(FGestionENTActive, AValeur, cIndexGestionENTActive);
}
void TParametresConfiguration::SetGestionAppelsNonFaits(bool AValeur) {
    SetBooleen(FGestionAppelsNonFaits, AValeur, cIndexGestionAppelsNonFaits);
}

void TParametresConfiguration::SetActivationGestionRepas(const TypeActivationGestionRepas& AValeurs) {
    TArrayParametres liste;
    for (std::size_t r = 0; r < AValeurs.size(); ++r)
        if (AValeurs[r] != FActivationGestionRepas[r])
            liste.push_back(CreerParametreBooleen(AValeurs[r], NomsRepas[r]));
    if (liste.empty())
        return;
    SauvegarderAvantModification();
    FActivationGestionRepas = AValeurs;
    if (!SansJournalisation())
        JournaliserModification(cIndexActivationGestionRepas, liste);
}

void TParametresConfiguration::SetActivationGestionRepas(TypeGenreRepasEleveParam AGenreRepas, bool AActive) {
    const auto i = std::size_t(AGenreRepas);
    if (i >= FActivationGestionRepas.size())
        return;
    TypeActivationGestionRepas valeurs = FActivationGestionRepas;
    valeurs[i] = AActive;
    SetActivationGestionRepas(valeurs);
}

void TParametresConfiguration::SetParametresServiceParDefaut(const TypeParametresServiceParDefaut& AValeurs) {
    TArrayParametres liste;
    for (const MembreService& m : MembresService)
        if (AValeurs.*m.Champ != FParametresServiceParDefaut.*m.Champ)
            liste.push_back(CreerParametreBooleen(AValeurs.*m.Champ, QString::fromUtf16(m.Nom)));
    if (liste.empty())
        return;
    SauvegarderAvantModification();
    FParametresServiceParDefaut = AValeurs;
    if (!SansJournalisation())
        JournaliserModification(cIndexParametresServiceParDefaut, liste);
}

void TParametresConfiguration::SetDeconnexionAutomatique(const TypeDeconnexionAutomatique& AValeurs) {
    TArrayParametres liste;
    if (AValeurs.Activation != FDeconnexionAutomatique.Activation)
        liste.push_back(CreerParametreBooleen(AValeurs.Activation, QStringLiteral("DECO")));
    if (AValeurs.Delai != FDeconnexionAutomatique.Delai)
        liste.push_back(CreerParametreCardinal(AValeurs.Delai, QStringLiteral("DELAI")));
    if (liste.empty())
        return;
    SauvegarderAvantModification();
    FDeconnexionAutomatique = AValeurs;
    if (!SansJournalisation())
        JournaliserModification(cIndexDeconnexionAutomatique, liste);
    NotifierApresModification(QStringLiteral("DECONNEXION"), &FDeconnexionAutomatique);
}

void TParametresConfiguration::SetVerrouillerCDTVises(bool AValeur) {
    SetBooleen(FVerrouillerCDTVises, AValeur, cIndexVerrouillerCDTVises);
}

void TParametresConfiguration::SetSemainesCalendaires(bool AValeur) {
    if (SetBooleen(FSemainesCalendaires, AValeur, cIndexSemainesCalendaires))
        NotifierApresModification(QStringLiteral("SEMAINESCALENDAIRES"), &FSemainesCalendaires);
}

void TParametresConfiguration::SetGestionB2I(bool AValeur) { SetBooleen(FGestionB2I, AValeur, cIndexGestionB2I); }
void TParametresConfiguration::SetGestionECTS(bool AValeur) { SetBooleen(FGestionECTS, AValeur, cIndexGestionECTS); }
void TParametresConfiguration::SetMiseAJourBrevet(bool AValeur) {
    SetBooleen(FMiseAJourBrevet, AValeur, cIndexMiseAJourBrevet);
}

void TParametresConfiguration::SetTailleMinMotDePasse(int32_t AValeur) {
    if (SetInteger(FTailleMinMotDePasse, AValeur, cIndexTailleMinMotDePasse))
        NotifierApresModification(QStringLiteral("MDP"), &FTailleMinMotDePasse);
}

void TParametresConfiguration::SetGestionIManuelNathan(bool AValeur) {
    SetBooleen(FGestionIManuelNathan, AValeur, cIndexGestionIManuelNathan);
}
void TParametresConfiguration::SetGestionGAEVDansKorvane(bool AValeur) {
    SetBooleen(FGestionGAEVDansKorvane, AValeur, cIndexGestionGAEVDansKorvane);
}

// ---------------------------------------------------------------------------
// Closing of past weeks

TypeDomaine TParametresConfiguration::SemainesAClore(TDateTime ADerniereDate, TDateTime APremiereDate,
                                                     TDateTime ADebutCalendrier) {
    TDateTime aujourdhui = Date();
    if (aujourdhui < std::floor(APremiereDate))
        return TypeDomaine();
    if (aujourdhui > ADerniereDate)
        aujourdhui = std::floor(ADerniereDate);
    const int32_t semaine = TMethodesCalendrier::NumeroSemaine(aujourdhui, ADebutCalendrier, false);
    if (semaine < 2)
        return TypeDomaine();
    return DomaineIntervalle(1, semaine - 1);
}

void TParametresConfiguration::MAJSemainesClotureesSiClotureAutomatique() {
    if (!FClotureAutomatiqueSemaines || !FAnnee)
        return;
    const TypeDomaine aClore =
        SemainesAClore(FAnnee->DerniereDate(), FAnnee->PremiereDate(), FAnnee->DebutCalendrier());
    SetVerrouillageSemaines((FDomaineVerrouillageSemaines + aClore) * DomaineIntervalle(1, 52),
                            FClotureAutomatiqueSemaines);
}

// ---------------------------------------------------------------------------
// Replay

void TParametresConfiguration::AppliquerModification(uint32_t AIndex, const TDictionnaireParametres& AParametres) {
    const QString sansNom;
    switch (AIndex) {
    case cIndexGestionParEleves:
        SetGestionParEleves(AParametres.GetBoolean(sansNom));
        break;
    case cIndexAfficherSequences:
        SetAfficherSequences(AParametres.GetBoolean(sansNom));
        break;
    case cIndexDisciplineProfesseurAffichee:
        SetDisciplineProfesseurAffichee(AParametres.GetBoolean(sansNom));
        break;
    case cIndexCommentaireBase:
        SetCommentaireBase(AParametres.GetChaine(sansNom));
        break;
    case cIndexFichierRacineHTML:
        SetFichierRacineHTML(AParametres.GetChaine(sansNom));
        break;
    case cIndexVerrouillageSemaines: {
        TypeDomaine domaine = FDomaineVerrouillageSemaines;
        bool cloture = FClotureAutomatiqueSemaines;
        AParametres.TryGetDomaine(QStringLiteral("DomaineVerrou"), domaine);
        AParametres.TryGetBoolean(QStringLiteral("ClotureAuto"), cloture);
        SetVerrouillageSemaines(domaine, cloture);
        break;
    }
    case cIndexNomFichierDOS:
        SetNomFichierDOS(AParametres.GetBoolean(sansNom));
        break;
    case cIndexCompresserFichierDeNotes:
        SetCompresserFichierDeNotes(AParametres.GetBoolean(sansNom));
        break;
    case cIndexGestionFilieres:
        SetGestionFilieres(AParametres.GetBoolean(sansNom));
        break;
    case cIndexNumeroCourrier:
        SetNumeroCourrier(AParametres.GetCardinal(sansNom));
        break;
    case cIndexGestionEntrepriseActive:
        SetGestionEntrepriseActive(AParametres.GetBoolean(sansNom));
        break;
    case cIndexGestionENTActive:
        SetGestionENTActive(AParametres.GetBoolean(sansNom));
        break;
    case cIndexGestionAppelsNonFaits:
        SetGestionAppelsNonFaits(AParametres.GetBoolean(sansNom));
        break;
    case cIndexActivationGestionRepas: {
        TypeActivationGestionRepas valeurs = FActivationGestionRepas;
        for (std::size_t r = 0; r < valeurs.size(); ++r)
            AParametres.TryGetBoolean(NomsRepas[r], valeurs[r]);
        SetActivationGestionRepas(valeurs);
        break;
    }
    case cIndexParametresServiceParDefaut: {
        TypeParametresServiceParDefaut valeurs = FParametresServiceParDefaut;
        for (const MembreService& m : MembresService)
            AParametres.TryGetBoolean(QString::fromUtf16(m.Nom), valeurs.*m.Champ);
        SetParametresServiceParDefaut(valeurs);
        break;
    }
    case cIndexDeconnexionAutomatique: {
        TypeDeconnexionAutomatique valeurs = FDeconnexionAutomatique;
        AParametres.TryGetBoolean(QStringLiteral("DECO"), valeurs.Activation);
        AParametres.TryGetCardinal(QStringLiteral("DELAI"), valeurs.Delai);
        SetDeconnexionAutomatique(valeurs);
        break;
    }
    case cIndexTailleMaxDocJointEtablissement:
        SetTailleMaxDocJointEtablissement(AParametres.GetInteger(sansNom));
        break;
    case cIndexVerrouillerCDTVises:
        SetVerrouillerCDTVises(AParametres.GetBoolean(sansNom));
        break;
    case cIndexSemainesCalendaires:
        SetSemainesCalendaires(AParametres.GetBoolean(sansNom));
        break;
    case cIndexGestionB2I:
        SetGestionB2I(AParametres.GetBoolean(sansNom));
        break;
    case cIndexGestionECTS:
        SetGestionECTS(AParametres.GetBoolean(sansNom));
        break;
    case cIndexMiseAJourBrevet:
        SetMiseAJourBrevet(AParametres.GetBoolean(sansNom));
        break;
    case cIndexTailleMinMotDePasse:
        SetTailleMinMotDePasse(AParametres.GetInteger(sansNom));
        break;
    case cIndexGestionIManuelNathan:
        SetGestionIManuelNathan(AParametres.GetBoolean(sansNom));
        break;
    case cIndexGestionGAEVDansKorvane:
        SetGestionGAEVDansKorvane(AParametres.GetBoolean(sansNom));
        break;
    default:
        break;
    }
}

} // namespace vsm
