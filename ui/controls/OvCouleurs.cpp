#include "ui/controls/OvCouleurs.h"

#include "core/containers/AssociationCardinalCardinal.h"
#include "platform/vcl/Controles.h"
#include "platform/vcl/Images.h"

#include <algorithm>
#include <cmath>

namespace vsm {

namespace {

// Ties to even: the current rounding mode is never changed by the program.
double Arrondi(double AValeur) { return std::nearbyint(AValeur); }
uint8_t Octet(double AValeur) { return uint8_t(std::clamp(Arrondi(AValeur * 255), 0.0, 255.0)); }

void Composantes(TColor AColor, double& R, double& G, double& B) {
    const TypeCouleurRGB c = TUtilitairesCouleur::GetRGB(AColor);
    R = c.Rouge / 255.0;
    G = c.Vert / 255.0;
    B = c.Bleu / 255.0;
}

// Hue (0..1) shared by both conversions; 0 when max = min.
double Teinte(double R, double G, double B, double AMax, double ADelta) {
    if (ADelta == 0)
        return 0;
    const double dR = ((AMax - R) / 6 + ADelta / 2) / ADelta;
    const double dG = ((AMax - G) / 6 + ADelta / 2) / ADelta;
    const double dB = ((AMax - B) / 6 + ADelta / 2) / ADelta;
    double h;
    if (R == AMax)
        h = dB - dG;
    else if (G == AMax)
        h = 1.0 / 3 + dR - dB;
    else
        h = 2.0 / 3 + dG - dR;
    if (h < 0)
        h += 1;
    if (h > 1)
        h -= 1;
    return h;
}

double TeinteVersRGB(double p, double q, double x) {
    if (x < 0)
        x += 1;
    if (x > 1)
        x -= 1;
    if (6 * x < 1)
        return p + (q - p) * 6 * x;
    if (2 * x < 1)
        return q;
    if (3 * x < 2)
        return p + (q - p) * (2.0 / 3 - x) * 6;
    return p;
}

// A colour written as RGB hexadecimal (red first), as a TColor.
constexpr TColor Rgb(uint32_t AHex) { return TColor((AHex >> 16 & 0xFF) | (AHex & 0xFF00) | (AHex & 0xFF) << 16); }

struct TLigneJeu {
    uint32_t Couleurs[8];
    const char16_t* Nom;
};

// Light, Legere, Legere2, Claire, Moyen1, Moyen2, Foncee, Sombre.
constexpr TLigneJeu cJeux[cNombreJeuxCouleurs] = {
    {{0xF5F5F5, 0xF0F0F0, 0xE5E5E5, 0xC7C7C7, 0xB3B3B3, 0x999999, 0x737373, 0x4D4D4D}, u"Souris"},
    {{0xF1F0FF, 0xE8E7F3, 0xDCDAF2, 0xC5C3D6, 0xADABBB, 0x9593A4, 0x6D6B82, 0x514F60}, u"Ardoise"},
    {{0xFFF4F2, 0xFFE9E5, 0xF2D3CE, 0xE5BDB8, 0xD9968D, 0xBF6B60, 0x994136, 0x73271D}, u"Tomette"},
    {{0xFEFFE5, 0xFEFFD9, 0xF1F2C2, 0xD6D98D, 0xC9CC66, 0xAFB33E, 0x898C1C, 0x63660A}, u"Olive"},
    {{0xFFF9F2, 0xFFF3E5, 0xFFE7CC, 0xFFC68C, 0xFFB266, 0xF2973D, 0xBF6913, 0x994C00}, u"Caramel"},
    {{0xF2F4FF, 0xE5E9FF, 0xD9DDFA, 0xB6BDF2, 0x919DF2, 0x707BCC, 0x4754B3, 0x2A368C}, u"Iris"},
    {{0xF2FFF5, 0xE5FFEB, 0xCEF2D5, 0xB8E5C1, 0x98D9A5, 0x69BF7A, 0x3D9950, 0x227332}, u"Menthe"},
    {{0xF2FCFF, 0xE5F9FF, 0xCEEAF2, 0xACDAE5, 0x82C7D9, 0x56AABF, 0x2E8499, 0x176073}, u"Givré"},
    {{0xFAF2FF, 0xF5E5FF, 0xECD8F9, 0xD4B8E5, 0xCBA1E5, 0xA970CC, 0x8D50B3, 0x5D2680}, u"Violette"},
    {{0xFFF8F2, 0xFFF1E5, 0xF2DFCE, 0xE5BDA1, 0xD7A47F, 0xBF8256, 0x995B2E, 0x733D17}, u"Chocolat"},
    {{0xFFF7E5, 0xF3EBDA, 0xE5DBC3, 0xCCBA8F, 0xC8AE71, 0xA68A4B, 0x7E611C, 0x644601}, u"Noisette"},
    {{0xFBFFF2, 0xEFF3E7, 0xDFE5CF, 0xC6D1AA, 0xB8CC8C, 0x92A663, 0x687D36, 0x4B6411}, u"Amande"},
    {{0xFFF2F9, 0xFFE6F4, 0xF2CEE0, 0xFBB2D7, 0xFB93C8, 0xF163AB, 0xDE2C85, 0xCC0066}, u"Bonbon"},
    {{0xFFF2FF, 0xFFE6FF, 0xEFCDEF, 0xDEA1DF, 0xD583D6, 0xBE60BF, 0xA11FA4, 0x850287}, u"Mauve"},
    {{0xF2F6FF, 0xE4EBFD, 0xC6D5FC, 0x9EB8FC, 0x80A3FE, 0x4377FB, 0x054BFC, 0x003B99}, u"Bleuet"},
    {{0xFFF5ED, 0xFFF1E5, 0xFCDEC8, 0xFBC7A1, 0xFEB680, 0xFD9243, 0xEE6602, 0xCC4400}, u"Mandarine"},
    {{0xE5FFE5, 0xD9FFD9, 0xC8EFC8, 0x8CD88C, 0x6DD06D, 0x36A836, 0x177317, 0x015901}, u"Prairie"},
    {{0xFFF2F2, 0xFFE6E6, 0xF2DADA, 0xF2AAAA, 0xFA9999, 0xE75555, 0xCC2525, 0x990808}, u"Fraise"},
    {{0xFAFBEE, 0xF2F3E7, 0xEDEED7, 0xD6D7B2, 0xC8CA99, 0xB3B57C, 0x969861, 0x7C7E51}, u"Chamois"},
    {{0xE5F7FF, 0xDAEBF3, 0xCEE7F2, 0xA3CFE3, 0x7AC1E2, 0x4FB4E3, 0x2585B1, 0x0279B0}, u"Banquise"},
    {{0xE6F2FF, 0xD6E3F3, 0xC2D8F3, 0xA1C1E6, 0x73A8E6, 0x3F85D4, 0x2073D3, 0x0063D4}, u"Azur"},
};

} // namespace

// ------------------------------------------------------------ the toolbox

TypeCouleurRGB TUtilitairesCouleur::GetRGB(int32_t ACol) {
    const auto c = uint32_t(ACol);
    return {uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c), 0};
}

int32_t TUtilitairesCouleur::SetRGB(uint8_t AR, uint8_t AG, uint8_t AB) {
    return int32_t(uint32_t(AR) + uint32_t(AG) * 256 + uint32_t(AB) * 65536);
}

int32_t TUtilitairesCouleur::SetRGB(const TypeCouleurRGB& ARGB) { return SetRGB(ARGB.Rouge, ARGB.Vert, ARGB.Bleu); }

bool TUtilitairesCouleur::EstUnNiveauDeGris(const TypeCouleurRGB& ARGB) {
    return ARGB.Rouge == ARGB.Vert && ARGB.Vert == ARGB.Bleu;
}

bool TUtilitairesCouleur::EstUnNiveauDeGris(TColor AColor) { return EstUnNiveauDeGris(GetRGB(AColor)); }

bool TUtilitairesCouleur::CouleursIdentique(const TypeCouleurRGB& AC1, const TypeCouleurRGB& AC2) {
    return AC1.Rouge == AC2.Rouge && AC1.Vert == AC2.Vert && AC1.Bleu == AC2.Bleu;
}

void TUtilitairesCouleur::RGBtoHSL(TColor AColor, double& ATeinte, double& ASaturation, double& ALuminance) {
    double R, G, B;
    Composantes(AColor, R, G, B);
    const double mx = std::max({R, G, B});
    const double mn = std::min({R, G, B});
    const double delta = mx - mn;
    const double l = (mx + mn) / 2;
    double s = 0;
    if (delta != 0)
        s = l >= 0.5 ? delta / (2 - mx - mn) : delta / (mx + mn);
    ATeinte = Arrondi(Teinte(R, G, B, mx, delta) * 360);
    ASaturation = Arrondi(s * 100);
    ALuminance = Arrondi(l * 100);
}

TColor TUtilitairesCouleur::HSLtoRGB(double ATeinte, double ASaturation, double ALuminance) {
    const double s = ASaturation / 100;
    const double l = ALuminance / 100;
    const double h = ATeinte / 360;
    double R, G, B;
    if (s == 0) {
        R = G = B = l;
    } else {
        const double q = l >= 0.5 ? s + l - s * l : l * (1 + s);
        const double p = 2 * l - q;
        R = TeinteVersRGB(p, q, h + 1.0 / 3);
        G = TeinteVersRGB(p, q, h);
        B = TeinteVersRGB(p, q, h - 1.0 / 3);
    }
    return SetRGB(Octet(R), Octet(G), Octet(B));
}

void TUtilitairesCouleur::RGBtoHSV(TColor AColor, double& ATeinte, double& ASaturation, double& AValue) {
    double R, G, B;
    Composantes(AColor, R, G, B);
    const double mx = std::max({R, G, B});
    const double mn = std::min({R, G, B});
    const double delta = mx - mn;
    ATeinte = Arrondi(Teinte(R, G, B, mx, delta) * 360);
    ASaturation = delta != 0 ? Arrondi(delta / mx * 100) : 0;
    AValue = Arrondi(mx * 100);
}

TColor TUtilitairesCouleur::HSVtoRGB(double ATeinte, double ASaturation, double AValue) {
    const double s = ASaturation / 100;
    const double v = AValue / 100;
    double R, G, B;
    if (s == 0) {
        R = G = B = v;
    } else {
        const double x = ATeinte / 360 * 6;
        const double i = std::floor(x);
        const double f = x - i;
        const double p = v * (1 - s);
        const double q = v * (1 - s * f);
        const double t = v * (1 - s * (1 - f));
        switch (int(i)) {
        case 0:
            R = v, G = t, B = p;
            break;
        case 1:
            R = q, G = v, B = p;
            break;
        case 2:
            R = p, G = v, B = t;
            break;
        case 3:
            R = p, G = q, B = v;
            break;
        case 4:
            R = t, G = p, B = v;
            break;
        default:
            R = v, G = p, B = q;
        }
    }
    return SetRGB(Octet(R), Octet(G), Octet(B));
}

TColor TUtilitairesCouleur::CouleurDominante(vcl::TBitmap& ABitmap) {
    ABitmap.SetPixelFormat(vcl::TPixelFormat::pf32bit);
    if (ABitmap.Empty())
        return 0;
    TAssociationCardinalCardinal comptes(0, false);
    uint32_t meilleurCompte = 0;
    TColor meilleure = 0;
    // The platform's bitmaps lie bottom-up in memory: the bottom row first.
    for (int y = ABitmap.Height() - 1; y >= 0; --y) {
        const uint32_t* ligne = ABitmap.ScanLine(y);
        for (int x = 0; x < ABitmap.Width(); ++x) {
            const auto couleur = uint32_t(SetRGB(TypeCouleurRGB::DePixel(ligne[x])));
            const uint32_t compte = comptes.GetValeur(couleur) + 1;
            comptes.SetValeur(couleur, compte);
            if (compte > meilleurCompte) {
                meilleurCompte = compte;
                meilleure = TColor(couleur);
            }
        }
    }
    return meilleure;
}

// ------------------------------------------------------------ colour sets

bool TJeuxCouleurs::EstVide() const {
    return CouleurSombre == 0 && CouleurFoncee == 0 && CouleurMoyen2 == 0 && CouleurMoyen1 == 0 && CouleurClaire == 0 &&
           CouleurLegere == 0 && CouleurLight == 0;
}

const std::array<TJeuxCouleurs, cNombreJeuxCouleurs>& JeuxCouleurs() {
    static const std::array<TJeuxCouleurs, cNombreJeuxCouleurs> jeux = [] {
        std::array<TJeuxCouleurs, cNombreJeuxCouleurs> t;
        for (int i = 0; i < cNombreJeuxCouleurs; ++i) {
            const TLigneJeu& l = cJeux[i];
            t[size_t(i)] = {Rgb(l.Couleurs[0]), Rgb(l.Couleurs[1]), Rgb(l.Couleurs[2]),
                            Rgb(l.Couleurs[3]), Rgb(l.Couleurs[4]), Rgb(l.Couleurs[5]),
                            Rgb(l.Couleurs[6]), Rgb(l.Couleurs[7]), QString::fromUtf16(l.Nom)};
        }
        return t;
    }();
    return jeux;
}

const TJeuxCouleurs& JeuDeCouleurs(int ANumero) { return JeuxCouleurs().at(size_t(ANumero)); }

// ----------------------------------------------------- enabled/disabled pair

TOvCouleurActive::TOvCouleurActive(vcl::TCustomControl* AParent)
    : FParent(AParent), FCouleurActive(clBlack), FCouleurInactive(Rgb(0xB3B3B3)) {}

void TOvCouleurActive::SetCouleurActive(TColor AValeur) {
    FCouleurActive = AValeur;
    Redessiner();
}

void TOvCouleurActive::SetCouleurInactive(TColor AValeur) {
    FCouleurInactive = AValeur;
    Redessiner();
}

void TOvCouleurActive::SetCouleur(bool AActive, TColor AColor) {
    if (AActive)
        SetCouleurActive(AColor);
    else
        SetCouleurInactive(AColor);
}

void TOvCouleurActive::Redessiner() {
    if (FParent)
        FParent->Invalidate();
}

} // namespace vsm
