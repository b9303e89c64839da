#pragma once
// The stored forms of the parent-teacher meetings: the subject the oldest
// timetable files kept in each meeting becomes a meeting-subject relation
// once the base is read (model/stored/decl/Rencontres.toml).

#include "core/objects/ObjetInterfacable.h"
#include "model/stored/decl/Rencontres.h"
#include "store/net/DictionnaireConvertisseurs.h"

#include <QtCore/QHash>

namespace vsm {

inline constexpr char16_t NomConvertisseurRencontreMatiere[] = u"RencontreMatiereAvantAmberon";

// The subject of a meeting, by the meeting's stored ident.
struct TypeNouvelleRelationRencontreMatiere {
    uint32_t NumeroMatiere = 0;
    uint32_t NumeroMatiereUtilisateur = 0;
};

// Once the whole base is read, one meeting-subject relation per meeting still
// there; a relation the table refuses is skipped.
class TConvertisseurRencontreMatiereTEVAvantAmberon : public TObjetInterfacable, public IConvertisseurPostLecture {
    VSM_INTERFACES(TObjetInterfacable, IConvertisseurPostLecture)
public:
    explicit TConvertisseurRencontreMatiereTEVAvantAmberon(TBaseXi* ABase) : FBase(ABase) {}
    void Ajouter(uint32_t AIdentRencontre, const TypeNouvelleRelationRencontreMatiere& ARelation) {
        FRelations.insert(AIdentRencontre, ARelation);
    }
    void Traiter(IPtr<IErreur>& AErreur) override;

private:
    TBaseXi* FBase;
    QHash<uint32_t, TypeNouvelleRelationRencontreMatiere> FRelations;
};

// Timetable files before 20: the meeting's subject handed to the converter.
class TNetRencontreTEVAvantAmberon : public TNetRencontreTEVAvantAmberon_Base {
public:
    using TNetRencontreTEVAvantAmberon_Base::TNetRencontreTEVAvantAmberon_Base;

protected:
    void CompleterLecture(const TypeNetRencontreTEVAvantAmberon& ASource, TypeRencontre& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// Timetable files before 20 get the subjects' converter.
void ApresInstanciationRencontre(TNetBase* ANetBase, TNetXi* ANet);

} // namespace vsm
