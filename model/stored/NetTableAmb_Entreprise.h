#pragma once
// The stored forms of the companies (model/stored/decl/Entreprises.toml):
// the older layouts of grades files, which kept the company's contact person
// in the company record and, before 20, the company's address, and the
// converter that turns those contacts into internship supervisors once the
// whole base is read.

#include "core/journal/ChainesRessources.h"
#include "model/stored/decl/Entreprises.h"
#include "store/net/DictionnaireConvertisseurs.h"

#include <QtCore/QString>
#include <vector>

namespace vsm {

class TBaseXi;

// The contact person of a company of an older grades file, by company ident.
// NumeroCoordonnees is never filled.
struct TypeInfosResponsableEntreprise {
    uint32_t NumeroCiviliteResponsable = 0;
    uint32_t NumeroFonctionResponsable = 0;
    uint32_t NumeroCoordonnees = 0;
    QString Nom;
    QString Prenom;
    QString TelephoneFixeResponsable;
    QString EmailResponsable;
    QString IndicatifMobileResponsable;
    QString NumeroMobileReponsable;
    QString FaxResponsable;
};

inline constexpr char16_t NomConvertisseurResponsableEntreprise[] = u"TransfertResponsableEntrepriseVersMaitreDeStage";

inline constexpr TChaineRessource NetTableAmb_Entreprise_RS_NonDesigne{"NetTableAmb_Entreprise_RS_NonDesigne",
                                                                        u"<Non désigné>"};

// Once the whole base is read, each contact person recorded (in the order
// recorded) goes to the internship supervisors of its company: a supervisor of
// that company with the same name and first names is marked supervisor and
// company manager, and the first of its empty coordinates the contact can
// fill (other phone from the fax, e-mail, fixed phone, mobile prefix, mobile
// number) is filled. A contact with nothing in it is skipped. A contact with
// no such supervisor needs a new supervisor with its default logins, which
// only the supervisors' service can make: it is left out and logged.
class TConvertisseurEntrepriseKorAvant22_0_0 : public TObjetInterfacable, public IConvertisseurPostLecture {
    VSM_INTERFACES(TObjetInterfacable, IConvertisseurPostLecture)
public:
    explicit TConvertisseurEntrepriseKorAvant22_0_0(TBaseXi* ABase) : FBase(ABase) {}
    // A second contact for the same company replaces the first.
    void AjouterInfosResponsable(uint32_t AIdentEntreprise, uint32_t ANumeroCivilite, uint32_t ANumeroFonction,
                                 const QString& ANom, const QString& APrenom, const QString& ATelephoneFixe,
                                 const QString& AEmail, const QString& AIndicatifMobile, const QString& ANumeroMobile,
                                 const QString& AFax);
    void Traiter(IPtr<IErreur>& AErreur) override;

    int32_t NombreResponsables() const { return int32_t(FEntrees.size()); }

private:
    struct TEntree {
        uint32_t IdentEntreprise;
        TypeInfosResponsableEntreprise Infos;
    };
    void Transferer(const TEntree& AEntree);

    TBaseXi* FBase;
    std::vector<TEntree> FEntrees;
};

// Grades files before 12.
class TNetEntrepriseKORAvant12_0_0 : public TNetEntrepriseKORAvant12_0_0_Base {
public:
    using TNetEntrepriseKORAvant12_0_0_Base::TNetEntrepriseKORAvant12_0_0_Base;

protected:
    void CompleterLecture(const TypeNetEntrepriseKORAvant12_0_0& ASource, TypeEntreprise& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// Files from 12 to 20.
class TNetEntrepriseKORAvantAmberon : public TNetEntrepriseKORAvantAmberon_Base {
public:
    using TNetEntrepriseKORAvantAmberon_Base::TNetEntrepriseKORAvantAmberon_Base;

protected:
    void CompleterLecture(const TypeNetEntrepriseKORAvantAmberon& ASource, TypeEntreprise& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// Files from 20 to 22.
class TNetEntrepriseKORAvant22_0_0 : public TNetEntrepriseKORAvant22_0_0_Base {
public:
    using TNetEntrepriseKORAvant22_0_0_Base::TNetEntrepriseKORAvant22_0_0_Base;

protected:
    void CompleterLecture(const TypeNetEntrepriseKORAvant22_0_0& ASource, TypeEntreprise& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// Grades files before 22 get the contact converter in the base's converter
// dictionary, once the company table has a stored form.
void ApresInstanciationEntreprise(TNetBase* ANetBase, TNetXi* ANet);

} // namespace vsm
