#pragma once
// The stored forms of the homework (model/stored/decl/TravauxVisasEtStatistiques.toml).
// The kind is stored on four bytes, of which only the low one is read (a
// byte outside the kinds is refused, the table's default kind kept). Grades
// files before 20 kept the homework's homework-book entry in the homework:
// once such a homework is added, the entry gets a homework element.

#include "model/stored/decl/TravauxVisasEtStatistiques.h"
#include "store/net/NetXi.h"

namespace vsm {

// Once a homework of an older file is added: the element of its
// homework-book entry (listed last among the entry's homework). An entry
// ident of 0 gives nothing; one that names no entry is an error of the
// homework's record.
class TActionPLACreationRelationCahierDeTexteElement : public TActionPostLectureArticle {
public:
    // ATableConvertie: the homework table, named in the errors.
    TActionPLACreationRelationCahierDeTexteElement(TBaseXi* ABaseXi, TXiClientServeur_* ATableConvertie)
        : TActionPostLectureArticle(ABaseXi), FTableConvertie(ATableConvertie) {}

    void Init() override;
    // Arms the action for the record being read.
    void SetInfos(uint32_t AIdentCahierDeTexte);
    uint32_t IdentCahierDeTexte() const { return FIdentCahierDeTexte; }

protected:
    void Executer(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) override;

private:
    TXiClientServeur_* FTableConvertie;
    uint32_t FIdentCahierDeTexte = 0;
};

class TNetTravailAFaire : public TNetTravailAFaire_Base {
public:
    using TNetTravailAFaire_Base::TNetTravailAFaire_Base;

protected:
    void CompleterLecture(const TypeNetTravailAFaire& ASource, TypeTravailAFaire& ADestination, IPtr<IErreur>& AErreur,
                          uint8_t AGenre) override;
    void CompleterEcriture(const TypeTravailAFaire& ASource, TypeNetTravailAFaire& ADestination, IPtr<IErreur>& AErreur,
                           uint8_t AGenre) override;
};

class TNetTravailAFaireKORAvant12_0_0 : public TNetTravailAFaireKORAvant12_0_0_Base {
public:
    using TNetTravailAFaireKORAvant12_0_0_Base::TNetTravailAFaireKORAvant12_0_0_Base;
    // Gives the stored form its action (once).
    void InstallerAction();
    TActionPLACreationRelationCahierDeTexteElement* Action() const { return FAction; }

protected:
    void CompleterLecture(const TypeNetTravailAFaireKORAvant12_0_0& ASource, TypeTravailAFaire& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;

private:
    // Owned by the stored form's list of actions.
    TActionPLACreationRelationCahierDeTexteElement* FAction = nullptr;
};

class TNetTravailAFaireKORAvantAmberon : public TNetTravailAFaireKORAvantAmberon_Base {
public:
    using TNetTravailAFaireKORAvantAmberon_Base::TNetTravailAFaireKORAvantAmberon_Base;
    void InstallerAction();
    TActionPLACreationRelationCahierDeTexteElement* Action() const { return FAction; }

protected:
    void CompleterLecture(const TypeNetTravailAFaireKORAvantAmberon& ASource, TypeTravailAFaire& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;

private:
    TActionPLACreationRelationCahierDeTexteElement* FAction = nullptr;
};

// The older layouts get their action.
void ApresInstanciationTravailAFaire(TNetBase* ANetBase, TNetXi* ANet);

} // namespace vsm
