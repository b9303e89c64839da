#pragma once
// The council participants of timetable files before 20, other than
// teachers, students and parents, kept as free text
// (model/stored/decl/TablesAvantAmberon.toml).

#include "model/stored/decl/TablesAvantAmberon.h"

#include <QtCore/QString>

namespace vsm {

class TNetAutreParticipantConseilTEVAvantAmberon : public TNetAutreParticipantConseilTEVAvantAmberon_Base {
public:
    using TNetAutreParticipantConseilTEVAvantAmberon_Base::TNetAutreParticipantConseilTEVAvantAmberon_Base;

protected:
    void CompleterLecture(const TypeNetAutreParticipantConseilTEVAvantAmberon& ASource,
                          TypeAutreParticipantConseilAvantAmberon& ADestination, IPtr<IErreur>& AErreur,
                          uint8_t AGenre) override;
};

// A participant of the old free-text form, its references translated: the
// civility and contact-details numbers (0 when the old reference names no
// article).
struct TParticipantConseilTEVAvantAmberon {
    uint32_t Ident = 0;
    QString Nom;
    QString Prenom;
    QString Fonction;
    uint32_t NumeroCivilite = 0;
    uint32_t NumeroCoordonnees = 0;
};

// Translates the references of an old participant record of ANet's base.
TParticipantConseilTEVAvantAmberon ParticipantConseilTEVAvantAmberon(TNetXi& ANet, uint32_t AIdent,
                                                                     uint32_t AIdentCivilite, const QString& ANom,
                                                                     const QString& APrenom, const QString& AFonction,
                                                                     uint32_t AIdentCoordonnees);

// Hands the participant to the converter of that name; see the unit.
void ConvertirParticipantConseilTEVAvantAmberon(TNetXi& ANet, const char16_t* AConvertisseur,
                                                const TParticipantConseilTEVAvantAmberon& AParticipant);

void ApresInstanciationAutreParticipantConseilAvantAmberon(TNetBase* ANetBase, TNetXi* ANet);

} // namespace vsm
