#pragma once
// The stored forms of the infirmary visits and of the internship offers
// (model/stored/decl/InfirmerieEtPays.toml). Before 22 a visit held one
// medical act and one symptom itself; once such a visit is read, they become
// an act relation and a symptom relation of their own.

#include "model/stored/decl/InfirmerieEtPays.h"
#include "store/net/NetXi.h"

namespace vsm {

// Once a visit of an older file is added: its act and its symptom as
// relations. An ident that names no act (or symptom) is an error of the
// visit's record and makes no relation; a relation the table refuses is
// skipped.
class TActionPLACreationRelationsPassageInfirmerie : public TActionPostLectureArticle {
public:
    // ATableConvertie: the visits' table, named in the errors.
    TActionPLACreationRelationsPassageInfirmerie(TBaseXi* ABaseXi, TXiClientServeur_* ATableConvertie)
        : TActionPostLectureArticle(ABaseXi), FTableConvertie(ATableConvertie) {}

    void Init() override;
    // Arms the action for the record being read.
    void SetInfos(uint32_t AIdentActeMedical, uint32_t AIdentSymptomeMedical);

    uint32_t IdentActeMedical() const { return FIdentActeMedical; }
    uint32_t IdentSymptomeMedical() const { return FIdentSymptomeMedical; }
    // Public for the tests, which run it on a visit of their own.
    void Executer(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) override;

private:
    TXiClientServeur_* FTableConvertie;
    uint32_t FIdentActeMedical = 0;
    uint32_t FIdentSymptomeMedical = 0;
};

// The kind and outcome of the intervention are stored widened to 32 bits and
// read back from their low byte; the act and symptom fields are written 0
// and never read.
class TNetPassageInfirmerie : public TNetPassageInfirmerie_Base {
public:
    using TNetPassageInfirmerie_Base::TNetPassageInfirmerie_Base;

protected:
    void CompleterLecture(const TypeNetPassageInfirmerie& ASource, TypePassageInfirmerie& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
    void CompleterEcriture(const TypePassageInfirmerie& ASource, TypeNetPassageInfirmerie& ADestination,
                           IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// Files before 22: the act and the symptom handed to the action.
class TNetPassageInfirmerieKORAvant22_0_0 : public TNetPassageInfirmerieKORAvant22_0_0_Base {
public:
    using TNetPassageInfirmerieKORAvant22_0_0_Base::TNetPassageInfirmerieKORAvant22_0_0_Base;
    // Gives the stored form its action (once).
    void InstallerAction();
    TActionPLACreationRelationsPassageInfirmerie* Action() const { return FAction; }

protected:
    void CompleterLecture(const TypeNetPassageInfirmerieKORAvant22_0_0& ASource, TypePassageInfirmerie& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;

private:
    TActionPLACreationRelationsPassageInfirmerie* FAction = nullptr;
};

// Gradebook files before 20: as above; a visit without student is no error,
// and is dropped without a message when its student went to the history.
class TNetPassageInfirmerieKORAvantAmberon : public TNetPassageInfirmerieKORAvantAmberon_Base {
public:
    using TNetPassageInfirmerieKORAvantAmberon_Base::TNetPassageInfirmerieKORAvantAmberon_Base;
    void InstallerAction();
    TActionPLACreationRelationsPassageInfirmerie* Action() const { return FAction; }

protected:
    void CompleterLecture(const TypeNetPassageInfirmerieKORAvantAmberon& ASource, TypePassageInfirmerie& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;

private:
    TActionPLACreationRelationsPassageInfirmerie* FAction = nullptr;
};

// Gradebook files before 12: as above, the comment taken from the old text
// table.
class TNetPassageInfirmerieKORAvant12_0_0 : public TNetPassageInfirmerieKORAvant12_0_0_Base {
public:
    using TNetPassageInfirmerieKORAvant12_0_0_Base::TNetPassageInfirmerieKORAvant12_0_0_Base;
    void InstallerAction();
    TActionPLACreationRelationsPassageInfirmerie* Action() const { return FAction; }

protected:
    void CompleterLecture(const TypeNetPassageInfirmerieKORAvant12_0_0& ASource, TypePassageInfirmerie& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;

private:
    TActionPLACreationRelationsPassageInfirmerie* FAction = nullptr;
};

// The older layouts get their action.
void ApresInstanciationPassageInfirmerie(TNetBase* ANetBase, TNetXi* ANet);

// Gradebook files before 12: the detailed subject and the comment lie in the
// old text table.
class TNetOffreDeStageKORAvant12_0_0 : public TNetOffreDeStageKORAvant12_0_0_Base {
public:
    using TNetOffreDeStageKORAvant12_0_0_Base::TNetOffreDeStageKORAvant12_0_0_Base;

protected:
    void CompleterLecture(const TypeNetOffreDeStageKORAvant12_0_0& ASource, TypeOffreDeStage& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

} // namespace vsm
