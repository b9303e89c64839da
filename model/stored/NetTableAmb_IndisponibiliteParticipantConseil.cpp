#include "model/stored/NetTableAmb_IndisponibiliteParticipantConseil.h"

#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_Professeur.h"
#include "model/tables/TableAmb_Responsable.h"
#include "store/net/DictionnaireConvertisseurs.h"

namespace vsm {

namespace {

constexpr char16_t ParticipantInexistant[] = u"Participant conseil inexistant";

bool ParticipantAdmis(TypeParticipantConseil AGenre) { return uint8_t(AGenre) <= uint8_t(PC_Personnel); }

} // namespace

void TNetIndisponibiliteParticipantConseil::CompleterLecture(const TypeNetIndisponibiliteParticipantConseil& ASource,
                                                             TypeIndisponibiliteParticipantConseil& ADestination,
                                                             IPtr<IErreur>& AErreur, uint8_t) {
    ADestination.NumeroParticipant = ConvertirParGenreAdmis(
        *this, u"TNetIndisponibiliteParticipantConseil", true, &TypeInfoTypeParticipantConseil,
        ASource.GenreParticipant, ParticipantAdmis(ASource.GenreParticipant), ParticipantInexistant,
        ASource.IdentParticipant, AErreur);
}

void TNetIndisponibiliteParticipantConseil::CompleterEcriture(const TypeIndisponibiliteParticipantConseil& ASource,
                                                              TypeNetIndisponibiliteParticipantConseil& ADestination,
                                                              IPtr<IErreur>& AErreur, uint8_t) {
    ADestination.IdentParticipant = ConvertirParGenreAdmis(
        *this, u"TNetIndisponibiliteParticipantConseil", false, &TypeInfoTypeParticipantConseil,
        ASource.GenreParticipant, ParticipantAdmis(ASource.GenreParticipant), ParticipantInexistant,
        ASource.NumeroParticipant, AErreur);
}

void TNetIndisponibiliteParticipantConseilTEVAvantAmberon::CompleterLecture(
    const TypeNetIndisponibiliteParticipantConseilTEVAvantAmberon& ASource,
    TypeIndisponibiliteParticipantConseil& ADestination, IPtr<IErreur>& AErreur, uint8_t) {
    auto traduire = [&](TXiClientServeur_* ATable) {
        return ConvertirIdentEnNumero(ATable, ASource.IdentParticipant, true, 0, false, AErreur, Xi());
    };
    auto traduireParNom = [&](const char16_t* ANom) {
        TDictionnaireConvertisseurs* convertisseurs = Convertisseurs();
        return convertisseurs ? convertisseurs->Translater(QString::fromUtf16(ANom), ASource.IdentParticipant) : 0;
    };
    switch (ASource.GenreParticipant) {
    case pcProfesseurTEVAvantAmberon:
        ADestination.GenreParticipant = PC_Professeur;
        ADestination.NumeroParticipant = traduire(TableNetDansBase<TXiProfesseur>(BaseXi()));
        break;
    case pcPresidentTEVAvantAmberon:
        ADestination.GenreParticipant = PC_Personnel;
        ADestination.NumeroParticipant = traduireParNom(NomConvertisseurPresidentsConseilsTEV);
        break;
    case pcEleveTEVAvantAmberon:
        ADestination.GenreParticipant = PC_Eleve;
        ADestination.NumeroParticipant = traduire(TableNetDansBase<TXiEleve>(BaseXi()));
        break;
    case pcParentDEleveTEVAvantAmberon:
        ADestination.GenreParticipant = PC_Responsable;
        ADestination.NumeroParticipant = traduire(TableNetDansBase<TXiResponsable>(BaseXi()));
        break;
    case pcAutreTEVAvantAmberon:
        ADestination.GenreParticipant = PC_Personnel;
        ADestination.NumeroParticipant = traduireParNom(NomConvertisseurAutresParticipantsConseilsTEV);
        break;
    default:
        ADestination.GenreParticipant = PC_Professeur;
        ADestination.NumeroParticipant = 0;
        break;
    }
    if (ADestination.NumeroParticipant == 0)
        AjouterErreurLecture(*this, u"TNetIndisponibiliteParticipantConseilTEVAvantAmberon",
                             QString::fromUtf16(ParticipantInexistant), AErreur);
}

} // namespace vsm
