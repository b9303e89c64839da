#include "model/stored/NetTableAmb_Convocation.h"

#include "model/stored/NetTableAmb_IndisponibiliteParticipantConseil.h"
#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_Responsable.h"
#include "store/net/DictionnaireConvertisseurs.h"

namespace vsm {

namespace {

constexpr char16_t ArticleInexistant[] = u"Article inexistant";
constexpr char16_t RessourceInexistante[] = u"Ressource inexistante";
constexpr char16_t EvenementInexistant[] = u"La convocation à la Vie Scolaire est d'un genre inexistant";

bool ConvoqueAdmis(TypeGenreConvocationConseil AGenre) { return uint8_t(AGenre) <= uint8_t(GCC_AutrePersonnel); }

enum class TypeAdmission { Aucune, SansArticle, Admis };

TypeAdmission AdmissionIndividu(TypeGenreIndividu AGenre) {
    if (uint8_t(AGenre) > uint8_t(tGI_PersonnelHistorique))
        return TypeAdmission::Aucune;
    return AGenre == tGI_Administratif ? TypeAdmission::SansArticle : TypeAdmission::Admis;
}

TypeAdmission AdmissionEvenement(TypeGenreConvocationVieScolaire AGenre) {
    if (uint8_t(AGenre) > uint8_t(CVS_Comportement))
        return TypeAdmission::Aucune;
    return AGenre == CVS_Comportement ? TypeAdmission::SansArticle : TypeAdmission::Admis;
}

} // namespace

// --- Council calls

void TNetConvocationConseil::CompleterLecture(const TypeNetConvocationConseil& ASource,
                                              TypeConvocationConseil& ADestination, IPtr<IErreur>& AErreur,
                                              uint8_t) {
    ADestination.NumeroConvoque =
        ConvoqueAdmis(ASource.GenreConvoque)
            ? ConvertirIdentEnNumeroParGenre(BaseXi(), &TypeInfoTypeGenreConvocationConseil,
                                             uint32_t(ASource.GenreConvoque), ArticleInexistant,
                                             ASource.IdentConvoque, true, AErreur, Xi())
            : 0;
}

void TNetConvocationConseil::CompleterEcriture(const TypeConvocationConseil& ASource,
                                               TypeNetConvocationConseil& ADestination, IPtr<IErreur>& AErreur,
                                               uint8_t) {
    ADestination.IdentConvoque =
        ConvoqueAdmis(ASource.GenreConvoque)
            ? ConvertirNumeroEnIdentParGenre(BaseXi(), &TypeInfoTypeGenreConvocationConseil,
                                             uint32_t(ASource.GenreConvoque), ArticleInexistant,
                                             ASource.NumeroConvoque, true, AErreur, Xi())
            : 0;
}

void TNetConvocationConseilTEVAvantAmberon::CompleterLecture(const TypeNetConvocationConseilTEVAvantAmberon& ASource,
                                                             TypeConvocationConseil& ADestination,
                                                             IPtr<IErreur>& AErreur, uint8_t) {
    switch (ASource.GenreConvoque) {
    case pcEleveTEVAvantAmberon:
        ADestination.GenreConvoque = GCC_Eleve;
        ADestination.NumeroConvoque = ConvertirIdentEnNumero(TableNetDansBase<TXiEleve>(BaseXi()),
                                                             ASource.IdentConvoque, true, 0, false, AErreur, Xi());
        return;
    case pcParentDEleveTEVAvantAmberon:
        ADestination.GenreConvoque = GCC_Responsable;
        ADestination.NumeroConvoque = ConvertirIdentEnNumero(TableNetDansBase<TXiResponsable>(BaseXi()),
                                                             ASource.IdentConvoque, true, 0, false, AErreur, Xi());
        return;
    default:
        break;
    }
    // The translator gives the staff member's number; without one, the call
    // names nobody, which a required reference reports.
    ADestination.GenreConvoque = GCC_AutrePersonnel;
    TDictionnaireConvertisseurs* convertisseurs = Convertisseurs();
    ADestination.NumeroConvoque =
        convertisseurs ? convertisseurs->Translater(QString::fromUtf16(NomConvertisseurAutresParticipantsConseilsTEV),
                                                    ASource.IdentConvoque)
                       : 0;
    if (ADestination.NumeroConvoque == 0)
        AjouterErreurLecture(*this, u"TNetConvocationConseilTEVAvantAmberon",
                             QStringLiteral("Article inexistant TXiPersonnel - IDENT = %1").arg(ASource.IdentConvoque),
                             AErreur);
}

// --- Summonses

void TNetConvocationVieScolaire::CompleterLecture(const TypeNetConvocationVieScolaire& ASource,
                                                  TypeConvocationVieScolaire& ADestination, IPtr<IErreur>& AErreur,
                                                  uint8_t) {
    ADestination.NumeroIndividu = 0;
    switch (AdmissionIndividu(ASource.GenreIndividu)) {
    case TypeAdmission::Aucune:
        AjouterErreurLecture(*this, u"TNetConvocationVieScolaire", QString::fromUtf16(RessourceInexistante), AErreur);
        break;
    case TypeAdmission::SansArticle:
        break;
    case TypeAdmission::Admis:
        ADestination.NumeroIndividu = ConvertirIdentEnNumeroParGenre(
            BaseXi(), &TypeInfoTypeGenreIndividu, uint32_t(ASource.GenreIndividu), RessourceInexistante,
            ASource.IdentIndividu, false, AErreur, Xi());
        break;
    }
}

void TNetConvocationVieScolaire::CompleterEcriture(const TypeConvocationVieScolaire& ASource,
                                                   TypeNetConvocationVieScolaire& ADestination,
                                                   IPtr<IErreur>& AErreur, uint8_t) {
    ADestination.IdentIndividu = 0;
    switch (AdmissionIndividu(ASource.GenreIndividu)) {
    case TypeAdmission::Aucune:
        AjouterErreurEcriture(*this, QString::fromUtf16(RessourceInexistante), AErreur);
        break;
    case TypeAdmission::SansArticle:
        break;
    case TypeAdmission::Admis:
        ADestination.IdentIndividu = ConvertirNumeroEnIdentParGenre(
            BaseXi(), &TypeInfoTypeGenreIndividu, uint32_t(ASource.GenreIndividu), RessourceInexistante,
            ASource.NumeroIndividu, false, AErreur, Xi());
        break;
    }
}

void TNetConvocationVieScolaireEvenement::CompleterLecture(const TypeNetConvocationVieScolaireEvenement& ASource,
                                                           TypeConvocationVieScolaireEvenement& ADestination,
                                                           IPtr<IErreur>& AErreur, uint8_t) {
    ADestination.NumeroGenreVS = 0;
    switch (AdmissionEvenement(ASource.GenreConvocationVS)) {
    case TypeAdmission::Aucune:
        AjouterErreurLecture(*this, u"TNetConvocationVieScolaireEvenement", QString::fromUtf16(EvenementInexistant),
                             AErreur);
        break;
    case TypeAdmission::SansArticle:
        break;
    case TypeAdmission::Admis:
        ADestination.NumeroGenreVS = ConvertirIdentEnNumeroParGenre(
            BaseXi(), &TypeInfoTypeGenreConvocationVieScolaire, uint32_t(ASource.GenreConvocationVS),
            EvenementInexistant, ASource.IdentGenreVS, true, AErreur, Xi());
        break;
    }
}

void TNetConvocationVieScolaireEvenement::CompleterEcriture(const TypeConvocationVieScolaireEvenement& ASource,
                                                            TypeNetConvocationVieScolaireEvenement& ADestination,
                                                            IPtr<IErreur>& AErreur, uint8_t) {
    ADestination.IdentGenreVS = 0;
    switch (AdmissionEvenement(ASource.GenreConvocationVS)) {
    case TypeAdmission::Aucune:
        AjouterErreurEcriture(*this, QString::fromUtf16(EvenementInexistant), AErreur);
        break;
    case TypeAdmission::SansArticle:
        break;
    case TypeAdmission::Admis:
        ADestination.IdentGenreVS = ConvertirNumeroEnIdentParGenre(
            BaseXi(), &TypeInfoTypeGenreConvocationVieScolaire, uint32_t(ASource.GenreConvocationVS),
            EvenementInexistant, ASource.NumeroGenreVS, true, AErreur, Xi());
        break;
    }
}

} // namespace vsm
