#pragma once
// The letterheads of a school base: the principal letterhead every base
// holds, and the logos of files before 22 turned from bitmaps into JPEG
// images once the base is read (model/stored/decl/EtablissementsEtEntetes.toml).

#include "core/journal/ChainesRessources.h"
#include "model/stored/GestionnaireArticlesInitiauxAmberon.h"
#include "store/net/DictionnaireConvertisseurs.h"

#include <QtCore/QByteArray>

namespace vsm {

class TBaseXi;
class TNetBase;
class TNetXi;

inline constexpr TChaineRessource NetTableAmb_Entete_RS_Principal{"NetTableAmb_Entete_RS_Principal", u"Principal"};
inline constexpr const char16_t* NomConvertisseurEnteteAvant22 = u"ConversionEnteteAvant22_0_0";

// The principal letterhead, found by its origin, else by its label (then
// given its origin unless nothing may change), made when missing and
// creation is allowed; kept by the table as its principal letterhead.
class TGestionnaireArticlesInitiauxEntete : public TGestionnaireArticlesInitiauxAmberon {
public:
    using TGestionnaireArticlesInitiauxAmberon::TGestionnaireArticlesInitiauxAmberon;
    void DeclarerArticlesParDefaut(bool ASansCreation) override;
};

// The bitmap logos of the letterheads of files before 22, as JPEG images of
// quality 90. A logo that does not decode as a bitmap is left as it is.
class TConvertisseurEnteteAvant22 : public TObjetInterfacable, public IConvertisseurPostLecture {
    VSM_INTERFACES(TObjetInterfacable, IConvertisseurPostLecture)
public:
    explicit TConvertisseurEnteteAvant22(TBaseXi* ABase) : FBase(ABase) {}
    void Traiter(IPtr<IErreur>& AErreur) override;

    // The bitmap as a JPEG image; empty when it does not decode.
    static QByteArray BitmapEnJPEG(const QByteArray& ABitmap);

private:
    TBaseXi* FBase;
};

// Registers the logo converter for files before 22.
void ApresInstanciationEntete(TNetBase* ANetBase, TNetXi* ANet);

} // namespace vsm
