#pragma once
// The stored forms of the internship sessions (model/stored/decl/SessionsEtStages.toml).
// Grades files before 20 kept a session's dates in its record: a converter
// makes them date articles once the whole base is read. The internships of
// those files do the same with the converter of NetTableAmb_Stage.

#include "core/calendar/Type_IntervalDatetime.h"
#include "core/objects/ObjetInterfacable.h"
#include "model/stored/decl/SessionsEtStages.h"
#include "store/net/DictionnaireConvertisseurs.h"

#include <QtCore/QHash>

namespace vsm {

inline constexpr char16_t NomConvertisseurDatesSessionDeStage[] = u"DatesSessionDeStage";

// The dates an older record kept, by its stored ident; once the base is read,
// one date article per record still there (one the table refuses is skipped
// and logged).
class TConvertisseurDatesKORAvantAmberon : public TObjetInterfacable, public IConvertisseurPostLecture {
    VSM_INTERFACES(TObjetInterfacable, IConvertisseurPostLecture)
public:
    explicit TConvertisseurDatesKORAvantAmberon(TBaseXi* ABase) : FBase(ABase) {}
    // An ident given twice raises EListError (a damaged file).
    void AjouterDates(uint32_t AIdent, TDateTime ADateDebut, TDateTime ADateFin);
    void Traiter(IPtr<IErreur>& AErreur) override;
    int32_t NombreDates() const { return int32_t(FDates.size()); }

protected:
    // The number of the article of that ident, 0 when none.
    virtual uint32_t NumeroDIdent(uint32_t AIdent) = 0;
    // Creates the date article of that article.
    virtual void CreerDates(uint32_t ANumero, const TypeIntervalDateTime& ADates) = 0;

    TBaseXi* FBase;

private:
    QHash<uint32_t, TypeIntervalDateTime> FDates;
};

class TConvertisseurDatesSessionDeStageKORAvantAmberon : public TConvertisseurDatesKORAvantAmberon {
public:
    using TConvertisseurDatesKORAvantAmberon::TConvertisseurDatesKORAvantAmberon;

protected:
    uint32_t NumeroDIdent(uint32_t AIdent) override;
    void CreerDates(uint32_t ANumero, const TypeIntervalDateTime& ADates) override;
};

// Grades files before 20: the session's dates handed to the converter.
class TNetSessionDeStageKORAvantAmberon : public TNetSessionDeStageKORAvantAmberon_Base {
public:
    using TNetSessionDeStageKORAvantAmberon_Base::TNetSessionDeStageKORAvantAmberon_Base;

protected:
    void CompleterLecture(const TypeNetSessionDeStageKORAvantAmberon& ASource, TypeSessionDeStage& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// Grades files before 20 get the sessions' dates converter.
void ApresInstanciationSessionDeStage(TNetBase* ANetBase, TNetXi* ANet);

} // namespace vsm
