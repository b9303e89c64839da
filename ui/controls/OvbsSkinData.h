#pragma once
// The skin object every skinned control reads: the engine's skin data plus
// the current colour set, the re-tinting of the skin's pictures and of the
// program's registered bitmaps whenever the colour set changes, and seven
// fonts by slot.

#include "platform/skin/bsSkinData.h"
#include "platform/vcl/Graphiques.h"
#include "ui/controls/OvCouleurs.h"

#include <QtCore/QString>

#include <memory>
#include <optional>
#include <vector>

namespace vsm::vcl {
class TBitmap;
}

namespace vsm {

class TBitmapChangeColor;

// Font slots.
inline constexpr int cPoliceRadio = 0;
inline constexpr int cPoliceCaseACocher = 1;
inline constexpr int cPoliceTitrePuce = 2;
inline constexpr int cPoliceTitreActif = 3;
inline constexpr int cPoliceGroupe = 4;
inline constexpr int cPoliceTitreInactif = 5;
inline constexpr int cPoliceTitreDialogueInactif = 6;

// A bitmap under a name.
struct TImageNommee {
    QString Nom;
    std::unique_ptr<vcl::TBitmap> Image;
};
using TListeImagesNommees = std::vector<TImageNommee>;

class TOvbsSkinData : public skin::TbsSkinData {
public:
    TOvbsSkinData();
    ~TOvbsSkinData() override;

    const TJeuxCouleurs& SkinJeuxCouleurs() const { return FJeuxCouleurs; }
    // The first colour set records the pictures as drawn in it; every later
    // one re-tints them from their untouched copies.
    void SetSkinJeuxCouleurs(const TJeuxCouleurs& AValeur);
    const TJeuxCouleurs& JeuxCouleursNatif() const { return FJeuxCouleursNatif; }

    // The font of a slot; a slot without one gets a default font.
    vcl::TFont& GetPolice(int ANumero);

    // Re-tinting from one colour set to another (ACible none: the current
    // one). True when every picture was re-tinted; the first failure leaves
    // the rest untouched.
    bool AppliquerJeuDeCouleurs(vcl::TBitmap& ABitmap, const TJeuxCouleurs& ASource, bool ASeulementCouleursDuJeu,
                                const TJeuxCouleurs* ACible = nullptr);
    bool AppliquerJeuDeCouleurs(const std::vector<vcl::TBitmap*>& AImages, const TJeuxCouleurs& ASource,
                                bool ASeulementCouleursDuJeu, const TJeuxCouleurs* ACible = nullptr);
    // Re-tinting with one correspondence; uses no state of the skin data.
    static bool ChangerCouleur(vcl::TBitmap& ABitmap, TColor ACouleurSource, bool ASeulementCouleursDuJeu,
                               TColor ACouleurCible);
    static bool ChangerCouleur(const std::vector<vcl::TBitmap*>& AImages, TColor ACouleurSource,
                               bool ASeulementCouleursDuJeu, TColor ACouleurCible);

    // Registers one of the program's bitmaps (the skin data owns it), re-
    // tinted from AJeuSource (colour set 3 when none) when ARecolorer.
    void AjouterImage(std::unique_ptr<vcl::TBitmap> ABitmap, const QString& ANom,
                      const TJeuxCouleurs* AJeuSource = nullptr, bool ARecolorer = false);
    // Reloads every registered bitmap from the resources, re-tinted to the
    // current colour set.
    void RechargerImages();
    // The registered bitmap of that name (case ignored), or none.
    vcl::TBitmap* ImageEnregistree(const QString& ANom) const;

    // For tests: the registered bitmaps and their untouched copies.
    const TListeImagesNommees& ImagesEnregistrees() const { return FImages; }
    bool AvecCopiesOriginales() const { return FCopiesOriginales.has_value(); }

    // Masks and control images of the skin are never re-tinted.
    static bool EstImageExclue(const QString& ANom);

private:
    static std::unique_ptr<TBitmapChangeColor> Moteur(const TJeuxCouleurs& ASource, const TJeuxCouleurs& ACible,
                                                      bool ASeulementCouleursDuJeu);
    // Runs the engine over each bitmap until the first failure (true when none).
    static bool Recolorer(TBitmapChangeColor& AMoteur, const std::vector<vcl::TBitmap*>& AImages, bool& AEchec,
                          const QStringList* ANoms);
    int PositionImage(const TListeImagesNommees& AListe, const QString& ANom) const;

    TJeuxCouleurs FJeuxCouleurs;
    TJeuxCouleurs FJeuxCouleursNatif;
    std::optional<std::vector<std::unique_ptr<vcl::TBitmap>>> FSauvegardeImages;
    std::vector<std::unique_ptr<vcl::TFont>> FPolices;
    TListeImagesNommees FImages;
    std::optional<TListeImagesNommees> FCopiesOriginales;
};

} // namespace vsm
