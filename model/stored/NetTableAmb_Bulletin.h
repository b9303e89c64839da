#pragma once
// The stored forms of the report-card templates (model/stored/decl/Bulletins.toml):
// what the older layouts cannot say as data, the built-in template
// "Standard", and the footer blocks of bases before 22 moved to their places.

#include "core/journal/ChainesRessources.h"
#include "model/stored/GestionnaireArticlesInitiauxAmberon.h"
#include "model/stored/decl/Bulletins.h"
#include "store/net/DictionnaireConvertisseurs.h"

namespace vsm {

inline constexpr TChaineRessource NetTableAmb_Bulletin_RS_Standard{"NetTableAmb_Bulletin_RS_Standard", u"Standard"};
inline constexpr TChaineRessource NetTableAmb_Bulletin_RS_AppreciationProfPrincipal{
    "NetTableAmb_Bulletin_RS_AppreciationProfPrincipal", u"Appréciation générale du professeur principal"};

// Grades files before 12: as the files from 12 to 20, the filler bytes of the
// blocks' looks ignored and the eighth competence pillar hidden.
class TNetBulletinKORAvant12_0_0 : public TNetBulletinKORAvant12_0_0_Base {
public:
    using TNetBulletinKORAvant12_0_0_Base::TNetBulletinKORAvant12_0_0_Base;

protected:
    void CompleterLecture(const TypeNetBulletinKORAvant12_0_0& ASource, TypeBulletin& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// Grades files from 12 to 20: the captions from their short strings, the
// origin from the name, the eight blocks to the first eight places, the
// principal teacher's appreciation shown under its usual caption; no
// letterhead.
class TNetBulletinKORAvantAmberon : public TNetBulletinKORAvantAmberon_Base {
public:
    using TNetBulletinKORAvantAmberon_Base::TNetBulletinKORAvantAmberon_Base;

protected:
    void CompleterLecture(const TypeNetBulletinKORAvantAmberon& ASource, TypeBulletin& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// Files before 21: the origin from the name, the principal letterhead, the
// eight blocks to the first eight places, the principal teacher's
// appreciation shown under its usual caption.
class TNetBulletinAvant21_0_0 : public TNetBulletinAvant21_0_0_Base {
public:
    using TNetBulletinAvant21_0_0_Base::TNetBulletinAvant21_0_0_Base;

protected:
    void CompleterLecture(const TypeNetBulletinAvant21_0_0& ASource, TypeBulletin& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// Files before 22: the eight blocks to the first eight places, the principal
// teacher's appreciation shown under its usual caption.
class TNetBulletinAvant22_0_0 : public TNetBulletinAvant22_0_0_Base {
public:
    using TNetBulletinAvant22_0_0_Base::TNetBulletinAvant22_0_0_Base;

protected:
    void CompleterLecture(const TypeNetBulletinAvant22_0_0& ASource, TypeBulletin& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

inline constexpr char16_t NomConvertisseurTypeBlocsPiedDeBulletinAMBAvant22[] =
    u"C_Cvt_TypeBlocsPiedDeBulletinAMBAvant22";

// Bases before 22 had eight footer blocks, without the internships' block:
// once the whole base is read, the signatory's and the class report's looks
// move up one place and the internships' block takes the comment's look.
// Each template is rewritten in the table; a refusal is reported and the
// others still go.
class TConvertisseurTypeBlocsPiedDeBulletinAMBAvant22 : public TObjetInterfacable,
                                                        public IConvertisseurPostLecture {
    VSM_INTERFACES(TObjetInterfacable, IConvertisseurPostLecture)
public:
    explicit TConvertisseurTypeBlocsPiedDeBulletinAMBAvant22(TBaseXi* ABase) : FBase(ABase) {}
    void Traiter(IPtr<IErreur>& AErreur) override;
    // The rearrangement of one template's blocks.
    static void DeplacerBlocs(TypeBulletin& ABulletin);

private:
    TBaseXi* FBase;
};

// Bases before 22 read with a converter dictionary get the converter above.
void ApresInstanciationBulletin(TNetBase* ANetBase, TNetXi* ANet);

// The built-in template "Standard": found by its origin, else by its name
// (then given its origin unless nothing may change); made when missing and
// creation is allowed; then registered by the table as its built-in and
// standard template.
class TGestionnaireArticlesInitiauxBulletin : public TGestionnaireArticlesInitiauxAmberon {
public:
    using TGestionnaireArticlesInitiauxAmberon::TGestionnaireArticlesInitiauxAmberon;
    void DeclarerArticlesParDefaut(bool ASansCreation) override;
};

} // namespace vsm
