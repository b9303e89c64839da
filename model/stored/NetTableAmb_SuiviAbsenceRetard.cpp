#include "model/stored/NetTableAmb_SuiviAbsenceRetard.h"

#include "core/journal/DebugLogger.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_Media.h"
#include "model/tables/TableAmb_Personnel.h"
#include "model/tables/TableAmb_SuiviAbsenceRetard.h"
#include "model/tables/TableAmb_SymptomeMedical.h"
#include "model/tables/TableCP_LettreType.h"
#include "model/tables/TableCP_SMSType.h"

namespace vsm {

namespace {

// What every layout shares once its kind is known: the element, then the
// exchanges and templates.
template <class TEchange>
void LireReferences(TNetXiAmbConversions& ANet, uint8_t AGenreElement, uint32_t AIdentRessource,
                    uint32_t AIdentLettreType, uint32_t AIdentSMSType, const TEchange& AEnvoi, const TEchange& AReponse,
                    TypeSuiviAbsenceRetard& ADestination, IPtr<IErreur>& AErreur) {
    TBaseXi* base = ANet.BaseXi();
    TXiClientServeur_* xi = ANet.Xi();
    ADestination.NumeroElement =
        AGenreElement <= uint8_t(GAR_AbsenceInternat)
            ? ConvertirIdentEnNumeroParGenre(base, &TypeInfoTypeGenreAbsenceRetard, AGenreElement,
                                             u"Article inexistant", AIdentRessource, true, AErreur, xi)
            : 0;
    auto* medias = TableNetDansBase<TXiMedia>(base);
    auto* personnels = TableNetDansBase<TXiPersonnel>(base);
    ADestination.Envoi.NumeroMedia = ConvertirIdentEnNumero(medias, AEnvoi.IdentMedia, false, 0, false, AErreur, xi);
    ADestination.Envoi.NumeroPersonnel =
        ConvertirIdentEnNumero(personnels, AEnvoi.IdentPersonnel, false, 0, false, AErreur, xi);
    ADestination.NumeroLettreType =
        ConvertirIdentEnNumero(TableNetDansBase<TXiLettreTypeCP>(base), AIdentLettreType, false, 0, false, AErreur, xi);
    ADestination.NumeroSMSType =
        ConvertirIdentEnNumero(TableNetDansBase<TXiSMSTypeCP>(base), AIdentSMSType, false, 0, false, AErreur, xi);
    ADestination.Reponse.NumeroMedia =
        ConvertirIdentEnNumero(medias, AReponse.IdentMedia, false, 0, false, AErreur, xi);
    ADestination.Reponse.NumeroPersonnel =
        ConvertirIdentEnNumero(personnels, AReponse.IdentPersonnel, false, 0, false, AErreur, xi);
    ADestination.Envoi.Date = AEnvoi.Date;
    ADestination.Envoi.Interlocuteur = AEnvoi.Interlocuteur;
    ADestination.Reponse.Date = AReponse.Date;
    ADestination.Reponse.Interlocuteur = AReponse.Interlocuteur;
}

} // namespace

TypeGenreAbsenceRetard GenreAbsenceRetardDeGenreSuivi(uint16_t AGenreSuivi) {
    switch (uint8_t(AGenreSuivi & 0xFF)) {
    case 1:
        return GAR_Retard;
    case 3:
        return GAR_AbsenceRepas;
    case 4:
        return GAR_AbsenceInternat;
    default:
        return GAR_Absence;
    }
}

void TNetSuiviAbsenceRetard::CompleterLecture(const TypeNetSuiviAbsenceRetard& ASource,
                                              TypeSuiviAbsenceRetard& ADestination, IPtr<IErreur>& AErreur, uint8_t) {
    const uint8_t genre = uint8_t(ASource.GenreAbsenceRetard & 0xFF);
    // A kind beyond the known ones keeps the table's default kind.
    if (genre <= uint8_t(GAR_AbsenceInternat))
        ADestination.GenreAbsenceRetard = TypeGenreAbsenceRetard(genre);
    LireReferences(*this, genre, ASource.IdentRessource, ASource.IdentLettreType, ASource.IdentSMSType, ASource.Envoi,
                   ASource.Reponse, ADestination, AErreur);
}

void TNetSuiviAbsenceRetard::CompleterEcriture(const TypeSuiviAbsenceRetard& ASource,
                                               TypeNetSuiviAbsenceRetard& ADestination, IPtr<IErreur>& AErreur,
                                               uint8_t) {
    TBaseXi* base = BaseXi();
    ADestination.GenreAbsenceRetard = uint16_t(ASource.GenreAbsenceRetard);
    ADestination.IdentRessource = uint8_t(ASource.GenreAbsenceRetard) <= uint8_t(GAR_AbsenceInternat)
                                      ? ConvertirNumeroEnIdentParGenre(
                                            base, &TypeInfoTypeGenreAbsenceRetard, uint32_t(ASource.GenreAbsenceRetard),
                                            u"Article inexistant", ASource.NumeroElement, true, AErreur, Xi())
                                      : 0;
    auto* medias = TableNetDansBase<TXiMedia>(base);
    auto* personnels = TableNetDansBase<TXiPersonnel>(base);
    ADestination.Envoi.IdentMedia =
        ConvertirNumeroEnIdent(medias, ASource.Envoi.NumeroMedia, false, 0, false, AErreur, Xi());
    ADestination.Envoi.IdentPersonnel =
        ConvertirNumeroEnIdent(personnels, ASource.Envoi.NumeroPersonnel, false, 0, false, AErreur, Xi());
    ADestination.IdentLettreType = ConvertirNumeroEnIdent(TableNetDansBase<TXiLettreTypeCP>(base),
                                                          ASource.NumeroLettreType, false, 0, false, AErreur, Xi());
    ADestination.IdentSMSType = ConvertirNumeroEnIdent(TableNetDansBase<TXiSMSTypeCP>(base), ASource.NumeroSMSType,
                                                       false, 0, false, AErreur, Xi());
    ADestination.Reponse.IdentMedia =
        ConvertirNumeroEnIdent(medias, ASource.Reponse.NumeroMedia, false, 0, false, AErreur, Xi());
    ADestination.Reponse.IdentPersonnel =
        ConvertirNumeroEnIdent(personnels, ASource.Reponse.NumeroPersonnel, false, 0, false, AErreur, Xi());
    ADestination.Envoi.Date = ASource.Envoi.Date;
    ADestination.Envoi.Interlocuteur = ASource.Envoi.Interlocuteur;
    ADestination.Reponse.Date = ASource.Reponse.Date;
    ADestination.Reponse.Interlocuteur = ASource.Reponse.Interlocuteur;
}

void TNetSuiviAbsenceRetardKORAvantAmberon::CompleterLecture(const TypeNetSuiviAbsenceRetardKORAvantAmberon& ASource,
                                                             TypeSuiviAbsenceRetard& ADestination,
                                                             IPtr<IErreur>& AErreur, uint8_t) {
    ADestination.GenreAbsenceRetard = GenreAbsenceRetardDeGenreSuivi(ASource.GenreSuivi);
    LireReferences(*this, uint8_t(ADestination.GenreAbsenceRetard), ASource.IdentRessource, ASource.IdentLettreType,
                   ASource.IdentSMSType, ASource.Envoi, ASource.Reponse, ADestination, AErreur);
}

void TNetSuiviAbsenceRetardKORAvant12_0_0::CompleterLecture(const TypeNetSuiviAbsenceRetardKORAvant12_0_0& ASource,
                                                            TypeSuiviAbsenceRetard& ADestination,
                                                            IPtr<IErreur>& AErreur, uint8_t) {
    ADestination.GenreAbsenceRetard = GenreAbsenceRetardDeGenreSuivi(ASource.GenreSuivi);
    LireReferences(*this, uint8_t(ADestination.GenreAbsenceRetard), ASource.IdentRessource, ASource.IdentLettreType,
                   ASource.IdentSMSType, ASource.Envoi, ASource.Reponse, ADestination, AErreur);
}

void TNetSymptomeMedicalKORAvantAmberon::CompleterLecture(const TypeNetSymptomeMedicalKORAvantAmberon&,
                                                          TypeSymptomeMedical& ADestination, IPtr<IErreur>&, uint8_t) {
    ADestination.OrigineCreation = TXiSymptomeMedical::OrigineParLibelle(ADestination.Libelle);
}

uint32_t TGestionnaireArticlesInitiauxSymptomeMedical::CreerSymptomeMedicalInitial(
    bool ASansCreation, TypeOrigineCreationSymptomeMedical AOrigine, const QString& ALibelle) {
    auto* symptomes =
        BaseXiAmb() ? static_cast<TXiSymptomeMedical*>(TableNetDansBase<TXiSymptomeMedical>(BaseXiAmb())) : nullptr;
    if (!symptomes)
        return 0;
    uint32_t numero = symptomes->GetNumeroParOrigine(AOrigine);
    if (numero != 0 || ASansCreation)
        return numero;
    try {
        TypeSymptomeMedical cle;
        cle.Libelle = ALibelle;
        numero = symptomes->IndexLibelle()->ChercherPremier(cle);
        TypeSymptomeMedical symptome;
        if (numero != 0) {
            symptomes->LireArticle(numero, symptome);
            symptome.OrigineCreation = AOrigine;
            symptomes->Modifier(numero, symptome);
        } else {
            symptomes->InitialiserArticle(symptome);
            symptome.Libelle = ALibelle;
            symptome.OrigineCreation = AOrigine;
            numero = symptomes->Creer(symptome);
        }
    } catch (const Exception& e) {
        DebugLogger().logln(QStringLiteral("Symptôme %1 : %2").arg(ALibelle, e.Message()));
    }
    return numero;
}

void TGestionnaireArticlesInitiauxSymptomeMedical::DeclarerArticlesParDefaut(bool ASansCreation) {
    for (std::size_t i = 0; i < std::size(LibellesSymptomesMedicauxPredefinis); ++i)
        CreerSymptomeMedicalInitial(ASansCreation, TypeOrigineCreationSymptomeMedical(i + 1),
                                    QString::fromUtf16(LibellesSymptomesMedicauxPredefinis[i]));
}

} // namespace vsm
