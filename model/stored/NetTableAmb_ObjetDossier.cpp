#include "model/stored/NetTableAmb_ObjetDossier.h"

#include "core/journal/DebugLogger.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_ObjetDossier.h"
#include "platform/rtl/Chaines.h"
#include "platform/rtl/ComparaisonLocale.h"

namespace vsm {

namespace {

constexpr TColor CouleurSarcelle = 8421376;
constexpr TColor CouleurPourpre = 8388736;
constexpr TColor CouleurBlanche = 16777215;
constexpr TColor CouleurRouge = 255;
constexpr TColor CouleurBleue = 16711680;
constexpr TColor CouleurJaune = 65535;
constexpr TColor CouleurVerte = 32768;

// The labels of the example objects.
constexpr TChaineRessource NetTableAmb_ObjetDossier_RS_AccidentParent{"NetTableAmb_ObjetDossier_RS_AccidentParent",
                                                                      u"Accident d'un parent"};
constexpr TChaineRessource NetTableAmb_ObjetDossier_RS_DecesFratrie{"NetTableAmb_ObjetDossier_RS_DecesFratrie",
                                                                    u"Décès dans la fratrie"};
constexpr TChaineRessource NetTableAmb_ObjetDossier_RS_DecesParent{"NetTableAmb_ObjetDossier_RS_DecesParent",
                                                                   u"Décès d'un parent"};
constexpr TChaineRessource NetTableAmb_ObjetDossier_RS_Demenagement{"NetTableAmb_ObjetDossier_RS_Demenagement",
                                                                    u"Déménagement"};
constexpr TChaineRessource NetTableAmb_ObjetDossier_RS_Divorce{"NetTableAmb_ObjetDossier_RS_Divorce",
                                                               u"Divorce/Séparation"};
constexpr TChaineRessource NetTableAmb_ObjetDossier_RS_MaladieParent{"NetTableAmb_ObjetDossier_RS_MaladieParent",
                                                                     u"Maladie d'un parent"};
constexpr TChaineRessource NetTableAmb_ObjetDossier_RS_Accident{"NetTableAmb_ObjetDossier_RS_Accident", u"Accident"};
constexpr TChaineRessource NetTableAmb_ObjetDossier_RS_LongueMaladie{"NetTableAmb_ObjetDossier_RS_LongueMaladie",
                                                                     u"Longue maladie"};
constexpr TChaineRessource NetTableAmb_ObjetDossier_RS_Hospitalisation{"NetTableAmb_ObjetDossier_RS_Hospitalisation",
                                                                       u"Hospitalisation"};
constexpr TChaineRessource NetTableAmb_ObjetDossier_RS_ViolencePhysique{"NetTableAmb_ObjetDossier_RS_ViolencePhysique",
                                                                        u"Violence physique"};
constexpr TChaineRessource NetTableAmb_ObjetDossier_RS_Insulte{"NetTableAmb_ObjetDossier_RS_Insulte", u"Insulte"};
constexpr TChaineRessource NetTableAmb_ObjetDossier_RS_Degradation{"NetTableAmb_ObjetDossier_RS_Degradation",
                                                                   u"Dégradation"};
constexpr TChaineRessource NetTableAmb_ObjetDossier_RS_Incivisme{"NetTableAmb_ObjetDossier_RS_Incivisme", u"Incivisme"};
constexpr TChaineRessource NetTableAmb_ObjetDossier_RS_Dissipation{"NetTableAmb_ObjetDossier_RS_Dissipation",
                                                                   u"Dissipation"};
constexpr TChaineRessource NetTableAmb_ObjetDossier_RS_EnvoiFax{"NetTableAmb_ObjetDossier_RS_EnvoiFax", u"Envoi fax"};
constexpr TChaineRessource NetTableAmb_ObjetDossier_RS_VisiteEntreprise{"NetTableAmb_ObjetDossier_RS_VisiteEntreprise",
                                                                        u"Visite entreprise"};
constexpr TChaineRessource NetTableAmb_ObjetDossier_RS_AppelTelephonique{
    "NetTableAmb_ObjetDossier_RS_AppelTelephonique", u"Appel téléphonique"};
constexpr TChaineRessource NetTableAmb_ObjetDossier_RS_Autres{"NetTableAmb_ObjetDossier_RS_Autres", u"Autres"};
constexpr TChaineRessource NetTableAmb_ObjetDossier_RS_AbsencesNonJustifieesMultiples{
    "NetTableAmb_ObjetDossier_RS_AbsencesNonJustifieesMultiples", u"Absences non justifiées multiples"};

TypeOrigineCreationObjetDossier OrigineStockee(uint32_t AValeur) {
    const uint8_t octet = uint8_t(AValeur & 0xFF);
    return octet <= uint8_t(OCOD_Expl_AbsencesNonJustifieesMultiples) ? TypeOrigineCreationObjetDossier(octet)
                                                                      : OCOD_Utilisateur;
}

TypeGenreCategorieDossier CategorieStockee(uint32_t AValeur) {
    const uint8_t octet = uint8_t(AValeur & 0xFF);
    return octet <= uint8_t(CD_Aucun) ? TypeGenreCategorieDossier(octet) : CD_Aucun;
}

} // namespace

TypeGenreCategorieDossier CategorieDepuisAvant22(uint8_t ACategorie) {
    switch (ACategorie) {
    case 0:
        return CD_Comportement;
    case 1:
        return CD_Sante;
    case 2:
        return CD_Social;
    case 3:
        return CD_Divers;
    case 4:
        return CD_Stage;
    default:
        return CD_Aucun;
    }
}

TypeOrigineCreationObjetDossier OrigineDeLibelleObjetDossier(TypeGenreCategorieDossier ACategorie,
                                                             const QString& ALibelle) {
    struct TAncien {
        TypeGenreCategorieDossier Categorie;
        const char16_t* Libelle;
        uint8_t Origine;
    };
    static constexpr TAncien anciens[] = {{CD_Comportement, u"Violence physique", 15},
                                          {CD_Comportement, u"Insulte", 16},
                                          {CD_Comportement, u"Dégradation", 17},
                                          {CD_Comportement, u"Incivisme", 18},
                                          {CD_Comportement, u"Dissipation", 19},
                                          {CD_Sante, u"Accident", 12},
                                          {CD_Sante, u"Longue maladie", 13},
                                          {CD_Sante, u"Hospitalisation", 14},
                                          {CD_Social, u"Accident d'un parent", 6},
                                          {CD_Social, u"Décès dans la fratrie", 7},
                                          {CD_Social, u"Décès d'un parent", 8},
                                          {CD_Social, u"Déménagement", 9},
                                          {CD_Social, u"Divorce/Séparation", 10},
                                          {CD_Social, u"Maladie d'un parent", 11},
                                          {CD_Stage, u"Courrier envoyé", 1},
                                          {CD_Stage, u"Envoi courrier", 1},
                                          {CD_Stage, u"Envoi fax", 2},
                                          {CD_Stage, u"Visite entreprise", 3},
                                          {CD_Stage, u"Appel téléphonique", 4},
                                          {CD_Stage, u"Autres", 5}};
    const QString libelle = Trim(ALibelle);
    for (const TAncien& a : anciens)
        if (a.Categorie == ACategorie && AnsiSameText(libelle, QString::fromUtf16(a.Libelle)))
            return TypeOrigineCreationObjetDossier(a.Origine);
    return OCOD_Utilisateur;
}

void TNetObjetDossier::CompleterLecture(const TypeNetObjetDossier& ASource, TypeObjetDossier& ADestination,
                                        IPtr<IErreur>&, uint8_t) {
    ADestination.OrigineCreation = OrigineStockee(ASource.OrigineCreation);
    ADestination.GenreCategorieDossier = CategorieStockee(ASource.GenreCategorieDossier);
}

void TNetObjetDossier::CompleterEcriture(const TypeObjetDossier& ASource, TypeNetObjetDossier& ADestination,
                                         IPtr<IErreur>&, uint8_t) {
    ADestination.OrigineCreation = uint32_t(ASource.OrigineCreation);
    ADestination.GenreCategorieDossier = uint32_t(ASource.GenreCategorieDossier);
}

void TNetObjetDossierKORAvant22_0_0::CompleterLecture(const TypeNetObjetDossierKORAvant22_0_0& ASource,
                                                      TypeObjetDossier& ADestination, IPtr<IErreur>&, uint8_t) {
    ADestination.OrigineCreation = OrigineStockee(ASource.OrigineCreation);
    ADestination.GenreCategorieDossier = CategorieDepuisAvant22(uint8_t(ASource.GenreCategorieDossier & 0xFF));
}

void TNetObjetDossierKORAvant12_0_0::CompleterLecture(const TypeNetObjetDossierKORAvant12_0_0& ASource,
                                                      TypeObjetDossier& ADestination, IPtr<IErreur>&, uint8_t) {
    ADestination.GenreCategorieDossier = CategorieDepuisAvant22(ASource.GenreCategorieDossier);
    ADestination.OrigineCreation =
        OrigineDeLibelleObjetDossier(ADestination.GenreCategorieDossier, ADestination.Libelle);
}

uint32_t TGestionnaireArticlesInitiauxObjetDossier::CreerObjetInitial(bool ASansCreation,
                                                                      TypeOrigineCreationObjetDossier AOrigine,
                                                                      TypeGenreCategorieDossier ACategorie,
                                                                      const QString& ALibelle, bool ADossierObligatoire,
                                                                      TColor ACouleur) {
    auto* objets =
        BaseXiAmb() ? static_cast<TXiObjetDossier*>(TableNetDansBase<TXiObjetDossier>(BaseXiAmb())) : nullptr;
    if (!objets)
        return 0;
    TypeObjetDossier cle;
    cle.OrigineCreation = AOrigine;
    uint32_t numero = objets->IndexOrigineCreation()->ChercherPremier(cle);
    if (numero != 0)
        return numero;
    numero = objets->GetNumeroParCategorieEtLibelle(ACategorie, ALibelle, false);
    if (ASansCreation)
        return numero;
    try {
        TypeObjetDossier objet;
        if (numero != 0) {
            objets->LireArticle(numero, objet);
            objet.Libelle = ALibelle;
            objet.GenreCategorieDossier = ACategorie;
            objets->Modifier(numero, objet);
        } else {
            objets->InitialiserArticle(objet);
            objet.Libelle = ALibelle;
            objet.GenreCategorieDossier = ACategorie;
            objet.OrigineCreation = AOrigine;
            objet.DossierObligatoire = ADossierObligatoire;
            objet.Couleur = ACouleur;
            numero = objets->Creer(objet);
        }
    } catch (const Exception& e) {
        DebugLogger().logln(QStringLiteral("Objet de dossier %1 : %2").arg(ALibelle, e.Message()));
    }
    return numero;
}

void TGestionnaireArticlesInitiauxObjetDossier::DeclarerArticlesParDefaut(bool ASansCreation) {
    const uint32_t envoi =
        CreerObjetInitial(ASansCreation, OCOD_Pre_Stage_EnvoieCourrier, CD_Stage,
                          ChargerChaineRessource(NetTableAmb_ObjetDossier_RS_EnvoiCourrier), false, CouleurSarcelle);
    if (auto* objets =
            BaseXiAmb() ? static_cast<TXiObjetDossier*>(TableNetDansBase<TXiObjetDossier>(BaseXiAmb())) : nullptr)
        objets->NumeroObjetEnvoiCourrier = envoi;
    CreerObjetInitial(ASansCreation, OCOD_Pre_Absenteisme_SignalementALaFamille, CD_Absenteisme,
                      ChargerChaineRessource(NetTableAmb_ObjetDossier_RS_AlerteFamille), false, CouleurPourpre);
    CreerObjetInitial(ASansCreation, OCOD_Pre_Absenteisme_SignalementAcademique, CD_Absenteisme,
                      ChargerChaineRessource(NetTableAmb_ObjetDossier_RS_SignalementAcademique), false, CouleurPourpre);
}

void TGestionnaireArticlesInitiauxObjetDossier::CreerArticlesInitiaux(uint32_t ANombreArticles) {
    if (ANombreArticles != 0)
        return;
    struct TExemple {
        uint8_t Origine;
        TypeGenreCategorieDossier Categorie;
        const TChaineRessource& Libelle;
        bool Obligatoire;
        TColor Couleur;
    };
    static const TExemple exemples[] = {
        {6, CD_Social, NetTableAmb_ObjetDossier_RS_AccidentParent, false, CouleurBlanche},
        {7, CD_Social, NetTableAmb_ObjetDossier_RS_DecesFratrie, false, CouleurBlanche},
        {8, CD_Social, NetTableAmb_ObjetDossier_RS_DecesParent, false, CouleurBlanche},
        {9, CD_Social, NetTableAmb_ObjetDossier_RS_Demenagement, false, CouleurBlanche},
        {10, CD_Social, NetTableAmb_ObjetDossier_RS_Divorce, false, CouleurBlanche},
        {11, CD_Social, NetTableAmb_ObjetDossier_RS_MaladieParent, false, CouleurBlanche},
        {12, CD_Sante, NetTableAmb_ObjetDossier_RS_Accident, false, CouleurBlanche},
        {13, CD_Sante, NetTableAmb_ObjetDossier_RS_LongueMaladie, false, CouleurBlanche},
        {14, CD_Sante, NetTableAmb_ObjetDossier_RS_Hospitalisation, false, CouleurBlanche},
        {15, CD_Comportement, NetTableAmb_ObjetDossier_RS_ViolencePhysique, true, CouleurRouge},
        {16, CD_Comportement, NetTableAmb_ObjetDossier_RS_Insulte, true, CouleurBleue},
        {17, CD_Comportement, NetTableAmb_ObjetDossier_RS_Degradation, true, CouleurJaune},
        {18, CD_Comportement, NetTableAmb_ObjetDossier_RS_Incivisme, false, CouleurVerte},
        {19, CD_Comportement, NetTableAmb_ObjetDossier_RS_Dissipation, false, CouleurSarcelle},
        {2, CD_Stage, NetTableAmb_ObjetDossier_RS_EnvoiFax, false, CouleurSarcelle},
        {3, CD_Stage, NetTableAmb_ObjetDossier_RS_VisiteEntreprise, false, CouleurSarcelle},
        {4, CD_Stage, NetTableAmb_ObjetDossier_RS_AppelTelephonique, false, CouleurSarcelle},
        {5, CD_Stage, NetTableAmb_ObjetDossier_RS_Autres, false, CouleurSarcelle},
        {22, CD_Absenteisme, NetTableAmb_ObjetDossier_RS_AbsencesNonJustifieesMultiples, false, CouleurPourpre}};
    for (const TExemple& e : exemples)
        CreerObjetInitial(false, TypeOrigineCreationObjetDossier(e.Origine), e.Categorie,
                          ChargerChaineRessource(e.Libelle), e.Obligatoire, e.Couleur);
}

} // namespace vsm
