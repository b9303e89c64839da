#include "model/stored/NetTableAmb_Observation.h"

#include "core/journal/DebugLogger.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_Observation.h"

namespace vsm {

namespace {

constexpr char16_t IndividuInexistant[] = u"Individu inexistant";

bool IndividuAvecTable(TypeGenreIndividu AGenre) { return AGenre == tGI_Personnel || AGenre == tGI_Professeur; }

} // namespace

void TNetObservation::CompleterLecture(const TypeNetObservation& ASource, TypeObservation& ADestination, IPtr<IErreur>&,
                                       uint8_t) {
    const uint8_t origine = uint8_t(ASource.OrigineCreation & 0xFF);
    ADestination.OrigineCreation =
        origine <= uint8_t(OCO_Pre_ObservationParents) ? TypeOrigineCreationObservation(origine) : OCO_Utilisateur;
}

void TNetObservation::CompleterEcriture(const TypeObservation& ASource, TypeNetObservation& ADestination,
                                        IPtr<IErreur>&, uint8_t) {
    ADestination.OrigineCreation = uint32_t(ASource.OrigineCreation);
}

void TNetObservationIndividuEleve::CompleterLecture(const TypeNetObservationIndividuEleve& ASource,
                                                    TypeObservationIndividuEleve& ADestination, IPtr<IErreur>& AErreur,
                                                    uint8_t) {
    ADestination.NumeroIndividu = 0;
    if (ASource.GenreIndividu == tGI_Administratif)
        return;
    if (!IndividuAvecTable(ASource.GenreIndividu)) {
        AjouterErreurLecture(*this, u"TNetObservationIndividuEleve", QString::fromUtf16(IndividuInexistant), AErreur);
        return;
    }
    ADestination.NumeroIndividu =
        ConvertirIdentEnNumeroParGenre(BaseXi(), &TypeInfoTypeGenreIndividu, uint32_t(ASource.GenreIndividu),
                                       IndividuInexistant, ASource.IdentIndividu, true, AErreur, Xi());
}

void TNetObservationIndividuEleve::CompleterEcriture(const TypeObservationIndividuEleve& ASource,
                                                     TypeNetObservationIndividuEleve& ADestination,
                                                     IPtr<IErreur>& AErreur, uint8_t) {
    ADestination.IdentIndividu = 0;
    if (ASource.GenreIndividu == tGI_Administratif)
        return;
    if (!IndividuAvecTable(ASource.GenreIndividu)) {
        AjouterErreurEcriture(*this, QString::fromUtf16(IndividuInexistant), AErreur);
        return;
    }
    ADestination.IdentIndividu =
        ConvertirNumeroEnIdentParGenre(BaseXi(), &TypeInfoTypeGenreIndividu, uint32_t(ASource.GenreIndividu),
                                       IndividuInexistant, ASource.NumeroIndividu, false, AErreur, Xi());
}

uint32_t TGestionnaireArticlesInitiauxObservation::CreerObservationInitiale(bool ASansCreation, const QString& ALibelle,
                                                                            TypeOrigineCreationObservation AOrigine,
                                                                            TypeGenreObservationVS AGenre) {
    auto* observations =
        BaseXiAmb() ? static_cast<TXiObservation*>(TableNetDansBase<TXiObservation>(BaseXiAmb())) : nullptr;
    if (!observations)
        return 0;
    uint32_t numero = observations->GetNumeroParOrigine(AOrigine);
    if (ASansCreation)
        return numero;
    try {
        TypeObservation observation;
        if (numero != 0) {
            observations->LireArticle(numero, observation);
            if (observation.Libelle != ALibelle) {
                observation.Libelle = ALibelle;
                observations->Modifier(numero, observation);
            }
        } else {
            observations->InitialiserArticle(observation);
            observation.Libelle = ALibelle;
            observation.GenreObservation = AGenre;
            observation.OrigineCreation = AOrigine;
            numero = observations->Creer(observation);
        }
    } catch (const Exception& e) {
        DebugLogger().logln(QStringLiteral("Observation %1 : %2").arg(ALibelle, e.Message()));
    }
    return numero;
}

void TGestionnaireArticlesInitiauxObservation::DeclarerArticlesParDefaut(bool ASansCreation) {
    // The table knows its built-in labels by their origin.
    CreerObservationInitiale(ASansCreation, ChargerChaineRessource(NetTableAmb_Observation_RS_DefautsDeCarnet),
                             OCO_Pre_DefautDeCarnet, OVS_DefautCarnet);
    CreerObservationInitiale(ASansCreation, ChargerChaineRessource(NetTableAmb_Observation_RS_ObservationsParents),
                             OCO_Pre_ObservationParents, OVS_ObservationParent);
}

void TGestionnaireArticlesInitiauxObservation::CreerArticlesInitiaux(uint32_t ANombreArticles) {
    if (ANombreArticles != 0)
        return;
    for (const TChaineRessource* libelle :
         {&NetTableAmb_Observation_RS_LeconNonApprise, &NetTableAmb_Observation_RS_OubliMateriel,
          &NetTableAmb_Observation_RS_TravailNonFait})
        CreerObservationInitiale(false, ChargerChaineRessource(*libelle), OCO_Utilisateur, OVS_Autres);
}

} // namespace vsm
