#pragma once
// The stored forms of the subjects: what their older layouts cannot say as
// data (model/stored/decl/Matieres.toml), the converter that turns the
// ministry codes of older grades files into ministry subjects, and the
// manager of the blank subject.

#include "model/stored/GestionnaireArticlesInitiauxAmberon.h"
#include "model/stored/decl/Matieres.h"
#include "store/net/DictionnaireConvertisseurs.h"

#include <QtCore/QMap>

namespace vsm {

// Timetable files before 20: a subject whose group is a modern-language
// group (labelled "LV1", "LV2" or "LV3") is a language subject.
class TNetMatiereTEVAvant2000 : public TNetMatiereTEVAvant2000_Base {
public:
    using TNetMatiereTEVAvant2000_Base::TNetMatiereTEVAvant2000_Base;

protected:
    void CompleterLecture(const TypeNetMatiereTEVAvant2000& ASource, TypeMatiere& ADestination, IPtr<IErreur>& AErreur,
                          uint8_t AGenre) override;
};

// Grades files before 12: the ministry code goes to the converter
// "GestionCodeSconetMatiereKORAvantAmberon"; a modification of a subject that
// is not blank must name an existing group; a language subject as above.
class TNetMatiereKORAvant1200 : public TNetMatiereKORAvant1200_Base {
public:
    using TNetMatiereKORAvant1200_Base::TNetMatiereKORAvant1200_Base;

protected:
    void CompleterLecture(const TypeNetMatiereKORAvant1200& ASource, TypeMatiere& ADestination, IPtr<IErreur>& AErreur,
                          uint8_t AGenre) override;
    bool GroupeObligatoire(const TypeNetMatiereKORAvant1200& ASource, uint8_t AGenre) override;
};

inline constexpr char16_t NomConvertisseurCodeSconetMatiere[] = u"GestionCodeSconetMatiereKORAvantAmberon";

// The ministry codes of the subjects of a grades file before 12. Once the
// whole base is read, each subject with a code is linked to the ministry
// subject of the principal establishment whose registration number is that
// code, made when missing (with a code of its own, free within the
// establishment; the subject is left unlinked when none of the 99 candidate
// codes is free). Each subject is one transaction; a failure leaves that
// subject as it was and goes on with the next.
class TConvertisseurMatiereKORAvantAmberon : public TObjetInterfacable, public IConvertisseurPostLecture {
    VSM_INTERFACES(TObjetInterfacable, IConvertisseurPostLecture)
public:
    explicit TConvertisseurMatiereKORAvantAmberon(TBaseXiAmb* ABase) : FBase(ABase) {}
    // Kept only for a code that is not empty (the last one of an ident wins).
    void Enregistrer(uint32_t AIdent, const QString& ACode);
    // The recorded code; empty when none.
    QString CodeDe(uint32_t AIdent) const { return FCodes.value(AIdent); }
    void Traiter(IPtr<IErreur>& AErreur) override;

private:
    void TraiterMatiere(uint32_t ANumeroMatiere, const QString& ACodeSconet, uint32_t AEtablissement);

    TBaseXiAmb* FBase;
    QMap<uint32_t, QString> FCodes;
};

// Grades files before 12 get the ministry-code converter in the base's
// converter dictionary (when the subjects have a stored form there).
void ApresInstanciationMatiere(TNetBase* ANetBase, TNetXi* ANet);

// The blank subject (empty label and code, silver, no group): found, else
// made when creation is allowed; the table keeps its number (0 when none).
class TGestionnaireArticlesInitiauxMatiere : public TGestionnaireArticlesInitiauxAmberon {
public:
    using TGestionnaireArticlesInitiauxAmberon::TGestionnaireArticlesInitiauxAmberon;
    void Initialiser(bool ASansCreation) override;
};

} // namespace vsm
