#pragma once
// The stored forms of the kinds of internship (model/stored/decl/SessionsEtStages.toml)
// and the three built-in kinds.

#include "model/stored/GestionnaireArticlesInitiauxAmberon.h"
#include "model/stored/decl/SessionsEtStages.h"

#include <QtCore/QString>

namespace vsm {

// Grades files before 20: the origin comes from the label.
class TNetTypeDeStageKORAvantAmberon : public TNetTypeDeStageKORAvantAmberon_Base {
public:
    using TNetTypeDeStageKORAvantAmberon_Base::TNetTypeDeStageKORAvantAmberon_Base;

protected:
    void CompleterLecture(const TypeNetTypeDeStageKORAvantAmberon& ASource, TypeTypeDeStage& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// "Domaine professionnel", "Ouvrier" and "En entreprise", found by label and
// made when missing unless creation is off; every one found or made is kept
// from change, the last is the kind of a new session. Their origin codes are
// left as they are.
class TGestionnaireArticlesInitiauxTypeDeStage : public TGestionnaireArticlesInitiauxAmberon {
public:
    using TGestionnaireArticlesInitiauxAmberon::TGestionnaireArticlesInitiauxAmberon;

    void DeclarerArticlesParDefaut(bool ASansCreation) override;
    // The kind of that label, made when missing unless ASansCreation; 0 when none.
    uint32_t CreerTypeDeStageInitial(bool ASansCreation, const QString& ALibelle);
};

} // namespace vsm
