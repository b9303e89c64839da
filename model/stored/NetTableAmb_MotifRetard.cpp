#include "model/stored/NetTableAmb_MotifRetard.h"

#include "core/journal/DebugLogger.h"
#include "model/base/BaseXiAmb.h"
#include "model/stored/CouleursMotifsParDefaut.h"
#include "model/tables/TableAmb_MotifRetard.h"

#include <iterator>

namespace vsm {

bool MotifRetardADispositionParents(TypeOrigineCreationMotifRetard AOrigine) {
    using O = TypeOrigineCreationMotifRetard;
    return AOrigine == O::OCMR_Expl_Divers || AOrigine == O::OCMR_Expl_ProblemeDeTransport ||
           AOrigine == O::OCMR_Expl_RaisonFamilliale;
}

namespace {

void CompleterOrigineDeLibelle(TypeMotifRetard& AMotif) {
    AMotif.OrigineCreation = TXiMotifRetard::OrigineCreationDeLibelle(AMotif.Libelle);
    AMotif.ADispositionParents = MotifRetardADispositionParents(AMotif.OrigineCreation);
}

struct TMotifRetardExemple {
    const char16_t* Code;
    const TChaineRessource& Libelle;
};

// In the order of the origins, from OCMR_Expl_ConvocationAdministrative on.
const TMotifRetardExemple MotifsRetardExemples[] = {
    {u"CA", TableAmb_MotifRetard_RS_Convocation},     {u"DI", TableAmb_MotifRetard_RS_Divers},
    {u"PR", TableAmb_MotifRetard_RS_ProblemeReveil},  {u"TR", TableAmb_MotifRetard_RS_ProblemeTransport},
    {u"RF", TableAmb_MotifRetard_RS_RaisonsFamiliales}, {u"RA", TableAmb_MotifRetard_RS_RDVAssistantaSoc},
    {u"RC", TableAmb_MotifRetard_RS_RDVCop},          {u"MS", TableAmb_MotifRetard_RS_RDVMedScolaire},
    {u"RM", TableAmb_MotifRetard_RS_RDVMedExterieur}, {u"RE", TableAmb_MotifRetard_RS_ReunionAutre},
    {u"RD", TableAmb_MotifRetard_RS_ReunionDelegue},  {u"RF", TableAmb_MotifRetard_RS_ReunionFSE},
    {u"SE", TableAmb_MotifRetard_RS_SansExcuse},
};
static_assert(std::size(MotifsRetardExemples) == std::size_t(TypeOrigineCreationMotifRetard::OCMR_Expl_SansExcuses));

// The table keeps no index of the example origins: the reason of that origin
// is looked for among all.
uint32_t ChercherParOrigine(TXiMotifRetard& AMotifs, TypeOrigineCreationMotifRetard AOrigine) {
    for (uint32_t n : AMotifs.Numeros())
        if (AMotifs.Contenu(n)->OrigineCreation == AOrigine)
            return n;
    return 0;
}

} // namespace

void TNetMotifRetardKORAvant12_0_0::CompleterLecture(const TypeNetMotifRetardKORAvant12_0_0&,
                                                     TypeMotifRetard& ADestination, IPtr<IErreur>&, uint8_t) {
    CompleterOrigineDeLibelle(ADestination);
}

void TNetMotifRetardKORAvantAmberon::CompleterLecture(const TypeNetMotifRetardKORAvantAmberon&,
                                                      TypeMotifRetard& ADestination, IPtr<IErreur>&, uint8_t) {
    CompleterOrigineDeLibelle(ADestination);
}

void TNetMotifRetardAmbAvant23_0_0::CompleterLecture(const TypeNetMotifRetardAmbAvant23_0_0&,
                                                     TypeMotifRetard& ADestination, IPtr<IErreur>&, uint8_t) {
    ADestination.ADispositionParents = MotifRetardADispositionParents(ADestination.OrigineCreation);
}

void TGestionnaireArticlesInitiauxMotifRetard::CreerArticlesInitiaux(uint32_t ANombreArticles) {
    if (ANombreArticles != 0 || !BaseXiAmb())
        return;
    auto* motifs = static_cast<TXiMotifRetard*>(TableNetDansBase<TXiMotifRetard>(BaseXiAmb()));
    if (!motifs)
        return;
    for (std::size_t i = 0; i < std::size(MotifsRetardExemples); ++i) {
        const auto origine = TypeOrigineCreationMotifRetard(i + 1);
        const QString libelle = ChargerChaineRessource(MotifsRetardExemples[i].Libelle);
        try {
            if (ChercherParOrigine(*motifs, origine) != 0)
                continue;
            uint32_t numero = motifs->GetNumeroParLibelle(libelle);
            if (numero == 0) {
                TypeMotifRetard m;
                motifs->InitialiserArticle(m);
                m.OrigineCreation = origine;
                m.Libelle = libelle;
                m.Code = QString::fromUtf16(MotifsRetardExemples[i].Code);
                m.Couleur = CouleurMotifParDefaut(i);
                m.ADispositionParents = MotifRetardADispositionParents(origine);
                numero = motifs->Creer(m);
            }
            TypeMotifRetard m;
            motifs->LireArticle(numero, m);
            m.OrigineCreation = origine;
            motifs->Modifier(numero, m);
        } catch (const Exception& e) {
            DebugLogger().logln(QStringLiteral("Motif de retard %1 : %2").arg(libelle, e.Message()));
        }
    }
}

} // namespace vsm
