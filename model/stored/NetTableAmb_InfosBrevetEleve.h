#pragma once
// The stored forms of a student's national-exam information
// (model/stored/decl/InfosBrevetEtLivret.toml): the older layouts of grades
// files, which had no level (the level is always P3) and kept the head's
// opinion as a code, and the converter that turns those codes into opinions
// once the whole base is read.

#include "model/stored/decl/InfosBrevetEtLivret.h"
#include "store/net/DictionnaireConvertisseurs.h"

#include <vector>

namespace vsm {

class TBaseXi;

// The head's opinion of older files.
enum TypeAvisBrevet : uint8_t { Avis_NonRempli, Avis_Favorable, Avis_Doit_Faire_Ses_Preuves };

// The common-base attestation of grades files before 20.
enum TypeEvaluationCompetenceAvantAmberon : uint8_t {
    TEC_NonRempli,
    TEC_Acquis,
    TEC_NonAcquis,
    TEC_Absent,
    TEC_NonEvalue,
    TEC_DebutAcquisition,
    TEC_EnCoursAcquisition,
    TEC_PresqueAcquis,
    TEC_ValMultiple
};

// The acquisition level of the built-in origin matching the code; 0 for
// TEC_NonRempli, TEC_ValMultiple, a code outside the enumeration, or a level
// the base lacks.
uint32_t NumeroNiveauDAcquisitionDeTypeEvaluation(TBaseXi* ABase, uint8_t AEvaluation);

inline constexpr char16_t NomConvertisseurAvisBrevet[] = u"AvisBrevetAmberonAvant21";

// The opinion codes of the records of files before 21, by record ident. Once
// the whole base is read, each record still there gets the opinion bearing
// the label of its code: "Favorable", "Doit faire ses preuves à l'examen", or
// "Avis non rempli" for any other code (none when the base has no such
// opinion). A record that cannot be changed keeps no opinion.
class TConvertisseurTypeAvisBrevetAmberonAvant21 : public TObjetInterfacable, public IConvertisseurPostLecture {
    VSM_INTERFACES(TObjetInterfacable, IConvertisseurPostLecture)
public:
    explicit TConvertisseurTypeAvisBrevetAmberonAvant21(TBaseXi* ABase) : FBase(ABase) {}
    // An ident already recorded raises EListError.
    void AjouterAvis(uint32_t AIdent, uint8_t AAvis);
    void Traiter(IPtr<IErreur>& AErreur) override;

private:
    struct TAvis {
        uint32_t Ident;
        uint8_t Avis;
    };
    TBaseXi* FBase;
    std::vector<TAvis> FAvis;
};

// Grades files before 12: no attestation. Once read, every student and level
// with a pillar assessment but no exam information gets one.
class TNetInfosBrevetEleveKORAvant12_0_0 : public TNetInfosBrevetEleveKORAvant12_0_0_Base {
public:
    using TNetInfosBrevetEleveKORAvant12_0_0_Base::TNetInfosBrevetEleveKORAvant12_0_0_Base;
    void ApresLecture(IPtr<IErreur>& AErreur) override;

protected:
    void CompleterLecture(const TypeNetInfosBrevetEleveKORAvant12_0_0& ASource, TypeInfosBrevetEleve& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// Grades files from 12 to 20: the attestation as a code. The built-in
// acquisition levels exist before the first record; once read, missing exam
// information is made as before 12.
class TNetInfosBrevetEleveKORAvantAmberon : public TNetInfosBrevetEleveKORAvantAmberon_Base {
public:
    using TNetInfosBrevetEleveKORAvantAmberon_Base::TNetInfosBrevetEleveKORAvantAmberon_Base;
    void AvantLecture(IPtr<IErreur>& AErreur) override;
    void ApresLecture(IPtr<IErreur>& AErreur) override;

protected:
    void CompleterLecture(const TypeNetInfosBrevetEleveKORAvantAmberon& ASource, TypeInfosBrevetEleve& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// Files before 21: the stored level is not used.
class TNetInfosBrevetEleveKORAvant21_0_0 : public TNetInfosBrevetEleveKORAvant21_0_0_Base {
public:
    using TNetInfosBrevetEleveKORAvant21_0_0_Base::TNetInfosBrevetEleveKORAvant21_0_0_Base;

protected:
    void CompleterLecture(const TypeNetInfosBrevetEleveKORAvant21_0_0& ASource, TypeInfosBrevetEleve& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// Files before 21 get the opinion converter, once the table has a stored form.
void ApresInstanciationInfosBrevetEleve(TNetBase* ANetBase, TNetXi* ANet);

} // namespace vsm
