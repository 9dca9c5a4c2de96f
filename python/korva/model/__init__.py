"""The input model: Python objects for every section of a Korva input file."""
from .controls import Buckling, Pushover, StiffnessMatrix
from .input import KorvaInput, parse_path
from .loading import (HEAD_CONDITIONS, LRFD, LRFD_LOAD_TYPES, AxialThrusts, DeflectionMoment, DeflectionSlope,
                      LoadCase, LRFDCombination, LRFDLoad, ShearMoment, ShearRotationalStiffness, ShearSlope)
from .options import Options
from .section_blocks import (AISCCore, Bar, Concrete, Confinement, HCore, PipeCore, RebarCircle, RebarManual,
                             RebarRectangle, StrainHardening, Strand, StrandsAuto, StrandsManual)
from .sections import (AISCSection, CasedShaft, DrilledShaft, ElasticAISC, ElasticCircular, ElasticEmbeddedPole,
                       ElasticHPile, ElasticPipe, ElasticRectangular, HPile, PrestressedPile, RectangularConcrete,
                       Section, SteelPipe, UserCurve, UserCurveSection)
from .soil import (CRITERIA, CRITERION_CLASSES, APISand, CementedSilt, ElasticSubgrade, HybridLiquefiedSand,
                   LiquefiedSand, Loess, MassiveRock, Piedmont, Sand, SoftClay, SoftClayJ, SoilLayer,
                   StiffClayFreeWater, StiffClayNoFreeWater, StiffClayNoFreeWaterK, UserPY, VuggyLimestone, WeakRock)

__all__ = [name for name in dir() if not name.startswith("_")]
