#pragma once
// The stored forms of the student files, of the records a file gathers and
// of the medical files: what their layouts cannot say as data
// (model/stored/decl/VieScolaire.toml), and the renumbering of the file
// categories of bases before 22.

#include "model/stored/decl/VieScolaire.h"
#include "store/net/DictionnaireConvertisseurs.h"

namespace vsm {

// Name of the translator of the agents of grades files before 12 into staff
// members.
inline constexpr char16_t NomTranslateurAgentKorEnPersonnel[] = u"AgentKorEnPersonnel";

// Grades files before 12: the agent is translated into a staff member, then
// read as one. As in the layout below, a file whose student went to the
// history is dropped.
class TNetDossierKORAvant12_0_0 : public TNetDossierKORAvant12_0_0_Base {
public:
    using TNetDossierKORAvant12_0_0_Base::TNetDossierKORAvant12_0_0_Base;

protected:
    void CompleterLecture(const TypeNetDossierKORAvant12_0_0& ASource, TypeDossier& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// Grades files before 20. A file without student is no error: when its
// student went to the history, the file is dropped without a message and
// recorded as dropped; otherwise it is read without student.
class TNetDossierKORAvantAmberon : public TNetDossierKORAvantAmberon_Base {
public:
    using TNetDossierKORAvantAmberon_Base::TNetDossierKORAvantAmberon_Base;

protected:
    void CompleterLecture(const TypeNetDossierKORAvantAmberon& ASource, TypeDossier& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// The element is found (required) in the table of its kind; a kind beyond
// the summonses is neither read nor written (0, no error).
class TNetElementDossier : public TNetElementDossier_Base {
public:
    using TNetElementDossier_Base::TNetElementDossier_Base;

protected:
    void CompleterLecture(const TypeNetElementDossier& ASource, TypeElementDossier& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
    void CompleterEcriture(const TypeElementDossier& ASource, TypeNetElementDossier& ADestination,
                           IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// Grades files before 20: no summons is read. A missing file or element is
// no error; the element is dropped without a message when its file, or
// failing an element its sanction or communication, was dropped with its
// student.
class TNetElementDossierKORAvantAmberon : public TNetElementDossierKORAvantAmberon_Base {
public:
    using TNetElementDossierKORAvantAmberon_Base::TNetElementDossierKORAvantAmberon_Base;

protected:
    void CompleterLecture(const TypeNetElementDossierKORAvantAmberon& ASource, TypeElementDossier& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// Grades files before 12: the comments were records of the old text table,
// which this base does not read (see the .cpp); they read empty.
class TNetDossierMedicalKORAvant12_0_0 : public TNetDossierMedicalKORAvant12_0_0_Base {
public:
    using TNetDossierMedicalKORAvant12_0_0_Base::TNetDossierMedicalKORAvant12_0_0_Base;

protected:
    void CompleterLecture(const TypeNetDossierMedicalKORAvant12_0_0& ASource, TypeDossierMedical& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

inline constexpr char16_t NomConvertisseurCategorieDossierAvant22[] =
    u"C_Cvt_TypeGenreDossierPourDossierAMBAvant22";

// Bases before 22 had no absenteeism category: once the whole base is read,
// every file's category moves one place up (behaviour 0 stays, 5 "none"
// becomes CD_Aucun, values beyond are kept).
class TConvertisseurTypeGenreCategoriePourDossierAMBAvant22 : public TObjetInterfacable,
                                                               public IConvertisseurPostLecture {
    VSM_INTERFACES(TObjetInterfacable, IConvertisseurPostLecture)
public:
    explicit TConvertisseurTypeGenreCategoriePourDossierAMBAvant22(TBaseXi* ABase) : FBase(ABase) {}
    static TypeGenreCategorieDossier CategorieRenumerotee(TypeGenreCategorieDossier AAncienne);
    void Traiter(IPtr<IErreur>& AErreur) override;

private:
    TBaseXi* FBase;
};

// Bases before 22 (any product kind) get the category renumbering.
void ApresInstanciationDossier(TNetBase* ANetBase, TNetXi* ANet);

} // namespace vsm
