#include "model/stored/NetTableAmb_SuiviStage.h"

#include "core/journal/ChainesRessources.h"
#include "model/stored/NetTableAmb_TexteKorAvant1200.h"
#include "model/tables/TableAmb_MaitreDeStage.h"
#include "model/tables/TableAmb_SuiviStage.h"
#include "model/tables/TableCP_LettreType.h"
#include "model/tables/TableCP_SMSType.h"

namespace vsm {

namespace {

constexpr TChaineRessource RS_CourrierLibre{"NetTableAmb_SuiviStage_RS_CourrierLibre",
                                            u"Courrier libre envoyé au(x) maître(s) de stage"};

// The person involved: none for the administration, a staff member or a
// teacher (required), any other kind an error.
uint32_t Individu(const TNetXi& ANet, bool ALecture, TypeGenreIndividu AGenre, uint32_t AValeur,
                  IPtr<IErreur>& AErreur) {
    if (AGenre == tGI_Administratif)
        return 0;
    const QString classe = ANet.ClassName();
    return ConvertirParGenreAdmis(
        ANet, reinterpret_cast<const char16_t*>(classe.utf16()), ALecture, &TypeInfoTypeGenreIndividu, AGenre,
        AGenre == tGI_Personnel || AGenre == tGI_Professeur, ErreurIndividuInexistant, AValeur, AErreur);
}

// The letter model from 22 on: the free-letter marker as it is.
uint32_t LettreType(const TNetXi& ANet, uint32_t AIdent, IPtr<IErreur>& AErreur) {
    if (AIdent == IdentLettreTypeLibre)
        return IdentLettreTypeLibre;
    return ConvertirIdentEnNumero(TableNetDansBase<TXiLettreTypeCP>(ANet.BaseXi()), AIdent, false, 0, false, AErreur,
                                  ANet.Xi());
}

// The letter model before 22: a free letter has no model and its own comment.
uint32_t LettreTypeAvant22(const TNetXi& ANet, uint32_t AIdent, QString& ACommentaire, IPtr<IErreur>& AErreur) {
    if (AIdent == IdentLettreTypeLibre) {
        ACommentaire = ChargerChaineRessource(RS_CourrierLibre);
        return 0;
    }
    return LettreType(ANet, AIdent, AErreur);
}

// The template and the internship supervisor, both optional.
template <class TNet>
void LireSMSEtMaitreDeStage(const TNetXi& ANet, const TNet& ASource, TypeSuiviStage& ADestination,
                            IPtr<IErreur>& AErreur) {
    ADestination.NumeroSMSType = ConvertirIdentEnNumero(TableNetDansBase<TXiSMSTypeCP>(ANet.BaseXi()),
                                                        ASource.IdentSMSType, false, 0, false, AErreur, ANet.Xi());
    ADestination.NumeroMaitreDeStage =
        ConvertirIdentEnNumero(TableNetDansBase<TXiMaitreDeStage>(ANet.BaseXi()), ASource.IdentMaitreDeStage, false, 0,
                               false, AErreur, ANet.Xi());
}

} // namespace

void TNetSuiviStage::CompleterLecture(const TypeNetSuiviStage& ASource, TypeSuiviStage& ADestination,
                                      IPtr<IErreur>& AErreur, uint8_t) {
    ADestination.NumeroLettreType = LettreType(*this, ASource.IdentLettreType, AErreur);
    LireSMSEtMaitreDeStage(*this, ASource, ADestination, AErreur);
    ADestination.NumeroIndividu = Individu(*this, true, ASource.GenreIndividu, ASource.IdentIndividu, AErreur);
}

void TNetSuiviStage::CompleterEcriture(const TypeSuiviStage& ASource, TypeNetSuiviStage& ADestination,
                                       IPtr<IErreur>& AErreur, uint8_t) {
    ADestination.IdentIndividu = Individu(*this, false, ASource.GenreIndividu, ASource.NumeroIndividu, AErreur);
    ADestination.IdentLettreType =
        ASource.NumeroLettreType == IdentLettreTypeLibre
            ? IdentLettreTypeLibre
            : ConvertirNumeroEnIdent(TableNetDansBase<TXiLettreTypeCP>(BaseXi()), ASource.NumeroLettreType, false, 0,
                                     false, AErreur, Xi());
    ADestination.IdentSMSType = ConvertirNumeroEnIdent(TableNetDansBase<TXiSMSTypeCP>(BaseXi()), ASource.NumeroSMSType,
                                                       false, 0, false, AErreur, Xi());
    ADestination.IdentMaitreDeStage = ConvertirNumeroEnIdent(
        TableNetDansBase<TXiMaitreDeStage>(BaseXi()), ASource.NumeroMaitreDeStage, false, 0, false, AErreur, Xi());
}

void TNetSuiviStageAmbAvant23_0_0::CompleterLecture(const TypeNetSuiviStageAmbAvant23_0_0& ASource,
                                                    TypeSuiviStage& ADestination, IPtr<IErreur>& AErreur, uint8_t) {
    ADestination.NumeroLettreType = LettreType(*this, ASource.IdentLettreType, AErreur);
    LireSMSEtMaitreDeStage(*this, ASource, ADestination, AErreur);
    ADestination.NumeroIndividu = Individu(*this, true, ASource.GenreIndividu, ASource.IdentIndividu, AErreur);
}

void TNetSuiviStageAmbAvant22_0_0::CompleterLecture(const TypeNetSuiviStageAmbAvant22_0_0& ASource,
                                                    TypeSuiviStage& ADestination, IPtr<IErreur>& AErreur, uint8_t) {
    ADestination.NumeroLettreType =
        LettreTypeAvant22(*this, ASource.IdentLettreType, ADestination.Commentaire, AErreur);
    LireSMSEtMaitreDeStage(*this, ASource, ADestination, AErreur);
}

void TNetSuiviStageKORAvant12_0_0::CompleterLecture(const TypeNetSuiviStageKORAvant12_0_0& ASource,
                                                    TypeSuiviStage& ADestination, IPtr<IErreur>& AErreur, uint8_t) {
    ADestination.Commentaire = TexteKorAvant1200DIdent(BaseXi(), ASource.IdentCommentaire, Xi());
    ADestination.NumeroLettreType =
        LettreTypeAvant22(*this, ASource.IdentLettreType, ADestination.Commentaire, AErreur);
    LireSMSEtMaitreDeStage(*this, ASource, ADestination, AErreur);
}

} // namespace vsm
